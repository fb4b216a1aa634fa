// The connections report on the generated sample school: each connection's
// heading and the lines of the field its kind picks.
#include <gtest/gtest.h>

#include "dataentry/marco_datos.h"
#include "kernel/model.h"
#include "mainwindow/form_conf_imp.h"
#include "platform/text/cp1252.h"
#include "printing/form_conex_print.h"
#include "printout_fixture.h"

namespace {

class ConexPrintoutTest : public PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    Application->OnModalShow = [](TForm& form) {
      if (auto* dialog = dynamic_cast<TFormConfImp*>(&form)) dialog->BOK->Click();
    };
  }

  // Numbers of the assignment lines whose field equals number.
  static std::vector<std::string> LinesOf(const char* field, const std::string& number) {
    std::vector<std::string> lines;
    TTable& t = *DataMod->TablaAsig;
    for (t.First(); !t.Eof(); t.Next())
      if (t.FieldByName(field)->AsString() == number) lines.push_back(t.FieldByName("N")->AsString());
    return lines;
  }

  // The first connection's heading and its printed line numbers.
  static std::pair<std::string, std::vector<std::string>> FirstConnection(TFormConexPrint& form) {
    form.OpenTables();
    EXPECT_TRUE(form.QR->Prepare());
    form.CloseTables();
    const TReportPage& page = form.QR->Pages().front();
    std::vector<std::string> lines;
    const auto headings = page.Named("QRLabel2");
    const int firstBand = headings.front()->Band;
    const int nextBand = headings.size() > 1 ? headings[1]->Band : 1 << 30;
    for (const TPlacedItem* item : page.Named("ValorN"))
      if (item->Band > firstBand && item->Band < nextBand) lines.push_back(item->Text());
    return {Cp1252ToUtf8(headings.front()->Text()), lines};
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
    Connections[n].Kind = k;
    TFormConexPrint form(main.get());
    ASSERT_EQ(form.Tag, 1);
    const auto printed = FirstConnection(form);
    EXPECT_EQ(printed.first, k ? "Conexión flexible nº:" : "Conexión nº:");
    EXPECT_EQ(printed.second, LinesOf(k ? "NCONFLEX" : "NCON", number));
  }
  Connections[n].Kind = kind;
}

TEST_F(ConexPrintoutTest, ThePrintCommandOnTheConnectionsPageShowsThePreview) {
  auto& data = *dynamic_cast<TMarcoDatos*>(MarcoDatos);
  main->PanelSBSoluc->Hide();
  main->PanelSBDatos->Show();
  data.PageControl->SelectPage(data.TabConex);
  Application->ProcessMessages();
  int previews = 0;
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
