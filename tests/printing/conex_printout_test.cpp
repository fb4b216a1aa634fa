// The connections report on the generated sample school: each connection's
// heading and the lines of the field its kind picks.
#include <gtest/gtest.h>

#include "dataentry/marco_datos.h"
#include "kernel/model.h"
#include "mainwindow/form_conf_imp.h"
#include "platform/reports/report_items.h"
#include "platform/text/cp1252.h"
#include "printing/form_conex_print.h"
#include "printout_fixture.h"

namespace {

class ConexPrintoutTest : public PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    Application->OnModalShow = [](TForm& form) {
      // Confirms the print set-up dialog as soon as it is shown, since a modal form would
      // otherwise wait for a user. Other forms are left alone.
      if (auto* dialog = dynamic_cast<TFormConfImp*>(&form)) dialog->BOK->Click();
    };
  }

  // Numbers of the assignment lines whose field equals number.
  static std::vector<std::string> LinesOf(const char* field, const std::string& number) {
    std::vector<std::string> lines;
    TTable& t = *DataMod->TablaAsig;
    // Scans the whole table in its current order, which is also the order the printed lines are
    // compared in, and leaves the cursor at the end.
    for (t.First(); !t.Eof(); t.Next())
      if (t.FieldByName(field)->AsString() == number) lines.push_back(t.FieldByName("N")->AsString());
    return lines;
  }

  struct TPrinted {
    std::string Heading;
    int Captions = 0;
    std::vector<std::string> Lines;
  };

  // The heading, the captions shown and the printed line numbers of the
  // connection abbrev.
  static TPrinted Printed(TFormConexPrint& form, const std::string& abbrev) {
    // The tables need to be open only while the report is prepared; the finished pages are read
    // after they are closed.
    form.OpenTables();
    EXPECT_TRUE(form.QR->Prepare());
    form.CloseTables();
    TPrinted printed;
    for (const TReportPage& page : form.QR->Pages()) {
      const auto numbers = page.Named("QRDBText1");
      for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i]->Text() != abbrev) continue;
        const int band = numbers[i]->Band;
        // The lines of a connection are the bands strictly between its heading and the next
        // heading on the same page. For the last heading a number above any real band serves as
        // the limit.
        const int nextBand = i + 1 < numbers.size() ? numbers[i + 1]->Band : 1 << 30;
        for (const TPlacedItem& item : page.Items) {
          // Report text is in code page 1252 and the expected literals are UTF-8, so accented
          // headings must be converted before they are compared.
          if (item.Band == band && item.Name == "QRLabel2") printed.Heading = Cp1252ToUtf8(item.Text());
          // rfind with position 0 tests for a prefix, so Cabecera1 to Cabecera13 all match.
          // Captions printed empty are not counted.
          if (item.Band == band && item.Name.rfind("Cabecera", 0) == 0 && !item.Text().empty()) ++printed.Captions;
          if (item.Band > band && item.Band < nextBand && item.Name == "ValorN") printed.Lines.push_back(item.Text());
        }
      }
    }
    return printed;
  }

  // A row of conex, or a line's NCON, written behind the module's back.
  static void AddConnection(const std::string& abbrev) {
    // A table object of its own writes the row, so the module's tables and the Connections array
    // are not told of it.
    TTable conex;
    conex.SetDatabaseName("Mirtal");
    conex.SetTableName("conex.DBF");
    conex.Open();
    conex.Append();
    conex.FieldByName("ABREV")->SetAsString(abbrev);
    conex.Post();
  }
  static void SetFirstLinesConnection(const std::string& number) {
    TTable asig;
    asig.SetDatabaseName("Mirtal");
    asig.SetTableName("asig.DBF");
    asig.Open();
    // Edit works on the current record, which right after opening is the first one.
    asig.Edit();
    asig.FieldByName("NCON")->SetAsString(number);
    asig.Post();
  }
};

TEST_F(ConexPrintoutTest, ANormalAndAFlexibleConnectionListTheirOwnLines) {
  TTable& conex = *DataMod->TablaConex;
  conex.First();
  ASSERT_FALSE(conex.Eof()) << "the sample school has connections";
  const std::string number = conex.FieldByName("ABREV")->AsString();
  const int n = std::stoi(number);
  const int kind = Connections[n].Kind;
  for (int k : {0, 1}) {
    // The report is to take the kind from the array in memory, so one connection can be printed as
    // both: kind 0 must list the lines found by NCON, kind 1 those found by NCONFLEX.
    Connections[n].Kind = k;
    TFormConexPrint form(main.get());
    ASSERT_EQ(form.Tag, 1);
    const TPrinted printed = Printed(form, number);
    EXPECT_EQ(printed.Heading, k ? "Conexión flexible nº:" : "Conexión nº:");
    EXPECT_EQ(printed.Lines, LinesOf(k ? "NCONFLEX" : "NCON", number));
  }
  // Puts back the kind the sample school was generated with.
  Connections[n].Kind = kind;
}

TEST_F(ConexPrintoutTest, AConnectionWithoutLinesPrintsItsHeadingAndCaptionsOnly) {
  // The test needs a number that no line uses under either field, or the report would rightly list
  // lines.
  ASSERT_TRUE(LinesOf("NCON", "998").empty() && LinesOf("NCONFLEX", "998").empty());
  AddConnection("998");
  TFormConexPrint form(main.get());
  const TPrinted printed = Printed(form, "998");
  EXPECT_EQ(printed.Heading, "Conexión nº:");
  EXPECT_EQ(printed.Captions, 13);
  EXPECT_TRUE(printed.Lines.empty());
}

// "NALUM" and "TIPO" are wider than their fixed places: no caption is cut.
TEST_F(ConexPrintoutTest, EveryCaptionPrintsWhole) {
  TFormConexPrint form(main.get());
  form.OpenTables();
  ASSERT_TRUE(form.QR->Prepare());
  form.CloseTables();
  const TReportPage& page = form.QR->Pages().at(0);
  for (int i = 1; i <= 13; ++i) {
    auto* caption = dynamic_cast<TReportLabel*>(form.FindComponent("Cabecera" + std::to_string(i)));
    ASSERT_NE(caption, nullptr);
    ASSERT_FALSE(page.Named(caption->Name).empty());
    // Compares what was placed on the page with the caption set on the label, so a text cut to the
    // label's width would differ.
    EXPECT_EQ(page.Named(caption->Name)[0]->Text(), caption->Caption);
  }
}

// Connections holds 1000 entries: these numbers are never looked up there.
TEST_F(ConexPrintoutTest, ANumberOutsideTheConnectionsPrintsAsANormalConnection) {
  // The valid indexes end at 999, so "1000" is the first number past them, and "AB" is no number
  // at all. Both must fall back to the normal heading and the NCON lines.
  for (const char* abbrev : {"1000", "AB"}) {
    SCOPED_TRACE(abbrev);
    AddConnection(abbrev);
    if (std::string(abbrev) == "AB") {
      // Gives the unreadable number one line, so that the comparison below does not merely match
      // two empty lists.
      SetFirstLinesConnection(abbrev);
      ASSERT_EQ(LinesOf("NCON", abbrev).size(), 1u);
    }
    TFormConexPrint form(main.get());
    const TPrinted printed = Printed(form, abbrev);
    EXPECT_EQ(printed.Heading, "Conexión nº:");
    EXPECT_EQ(printed.Lines, LinesOf("NCON", abbrev));
  }
}

TEST_F(ConexPrintoutTest, ThePrintCommandOnTheConnectionsPageShowsThePreview) {
  auto& data = *dynamic_cast<TMarcoDatos*>(MarcoDatos);
  // The print command goes by what is on screen, so the data panel has to replace the solution
  // panel before the page is chosen.
  main->PanelSBSoluc->Hide();
  main->PanelSBDatos->Show();
  data.PageControl->SelectPage(data.TabConex);
  Application->ProcessMessages();
  int previews = 0;
  // Replaces the handler of SetUp, so it has to confirm the set-up dialog as well. The preview is
  // counted and captured before it is closed, and closing it lets FilePrint return.
  Application->OnModalShow = [&](TForm& form) {
    if (auto* dialog = dynamic_cast<TFormConfImp*>(&form)) {
      dialog->BOK->Click();
    } else if (auto* preview = dynamic_cast<TReportPreview*>(&form)) {
      ++previews;
      EXPECT_TRUE(preview->SaveScreenshot(Screenshots() + "/TFormConexPrint.png"));
      preview->BCerrar->Click();
    }
  };
  main->FilePrint(nullptr);
  EXPECT_EQ(previews, 1);
}

}  // namespace
