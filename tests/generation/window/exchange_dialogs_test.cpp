// The exchange and permutation dialogs of the timetable views: what they
// show when they open, what survives their lookup dialogs, and the result
// each way of closing them gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "dataentry/data_window_fixture.h"
#include "generation/window/form_intercambiar.h"
#include "generation/window/form_permutar.h"
#include "kernel/text_lookup.h"
#include "platform/forms/application.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/system/ini_file.h"

namespace {

// Opens the exchange dialog and the permutation palette on a small set of teachers, groups, rooms
// and subjects, and checks what they show and the modal result they end with. A test installs
// Application->OnModalShow before it calls ShowModal; the handler then plays the user while the
// dialog is open and copies out what the expectations need. A lookup dialog opened over the
// exchange dialog enters the same handler again, so a handler that opens one compares form
// addresses. DayCount and LanguageFile are globals, which TearDown puts back for the next test.
class ExchangeDialogsTest : public DataWindowTest {
 protected:
  void SetUp() override {
    DataWindowTest::SetUp();
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    savedDays_ = DayCount;
    // The order of insertion gives the row numbers used as CurrentRow below: P01 is row 0 and P03
    // row 2.
    for (const char* t : {"P01", "P02", "P03"}) AddEntity(Teachers, TeacherCount, TeacherCount, t);
    for (const char* g : {"1A", "1B", "2A"}) AddEntity(Groups, GroupCount, GroupCount, g);
    for (const char* r : {"A1", "A2"}) AddEntity(Rooms, RoomCount, RoomCount, r);
    for (const char* s : {"MAT", "LEN"}) AddSubject(SubjectNameCount, s);
    MakeWindow();
  }
  void TearDown() override {
    // The language test leaves this pointing at a TIniFile local to its body, which is already
    // destroyed when TearDown runs.
    LanguageFile = nullptr;
    DayCount = savedDays_;
    Application->ClearScript();
    DataWindowTest::TearDown();
  }

  // The three lookups of the "Días y horas" tab: teacher, group, room.
  static std::vector<std::string> EntityTexts(const TFormIntercambiar& f) {
    return {f.wwDBLookupComboDlgProfes->Text(), f.wwDBLookupComboDlgGrupos->Text(),
            f.wwDBLookupComboDlgAulas->Text()};
  }

  // Shows the dialog; play acts as the user while it is open.
  static int Show(TFormIntercambiar& f, const std::function<void()>& play) {
    // The comparison keeps play from running a second time for a lookup dialog opened over f. Both
    // f and play are captured by reference, so the handler serves this one ShowModal.
    Application->OnModalShow = [&](TForm& form) {
      if (&form == &f) play();
    };
    return f.ShowModal();
  }

 private:
  int savedDays_ = 0;
};

using Texts = std::vector<std::string>;

TEST_F(ExchangeDialogsTest, OnlyTheLookupOfTheCallingViewShowsItsRow) {
  struct Case {
    TRowArray rows;
    int row;
    Texts texts;
  };
  // Rows counts from 0, so groups row 1 is "1B" and row 3 is one past the last of the three
  // groups. A row out of range, or no calling view, leaves "*" in all three lookups.
  const Case cases[] = {
      {RowArrayGroups, 1, {"*", "1B", "*"}},
      {RowArrayTeachers, 2, {"P03", "*", "*"}},
      {RowArrayRooms, 0, {"*", "*", "A1"}},
      {RowArrayGroups, 3, {"*", "*", "*"}},
      {RowArrayNone, 0, {"*", "*", "*"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows * 100 + c.row);
    TFormIntercambiar f(nullptr);
    f.Rows = c.rows;
    f.CurrentRow = c.row;
    Texts shown;
    TTabSheet* onTop = nullptr;
    // Texts and page are read while the dialog is open. Nothing is pressed, and a dialog left like
    // that ends with mrCancel.
    EXPECT_EQ(Show(f, [&] { shown = EntityTexts(f), onTop = f.PageControl->ActivePage(); }), mrCancel);
    EXPECT_EQ(shown, c.texts);
    EXPECT_EQ(onTop, f.TabTextoLibre);
    EXPECT_TRUE(DataMod->TablaProf->Active() && DataMod->TablaGrup->Active() && DataMod->TablaNomAsg->Active());
  }
}

// The lookup dialog activates the exchange dialog again when it closes;
// the choices made before stay.
TEST_F(ExchangeDialogsTest, TheUsersChoicesSurviveTheLookupDialogs) {
  TFormIntercambiar f(nullptr);
  f.Rows = RowArrayGroups;
  f.CurrentRow = 0;
  std::string listCaption;
  Texts listed;
  Texts afterwards;
  bool activeAgain = false;
  // Entered twice, nested: the click on the teacher's drop button opens the lookup dialog, whose
  // pass through the handler finishes before that Click returns.
  Application->OnModalShow = [&](TForm& form) {
    if (&form == &f) {
      f.PageControl->SetActivePage(f.TabDiasHoras);
      // Row 0 had filled in "1A". If the second activation filled the lookups from CurrentRow
      // again, this "2A" would be lost.
      f.wwDBLookupComboDlgGrupos->Edit()->SetText("2A");
      // Typed behind the "*" already there, giving "*A". That is no room's name, and it has to
      // survive as it stands.
      f.wwDBLookupComboDlgAulas->Edit()->TypeChar('A');
      f.wwDBLookupComboDlgProfes->DropButton()->Click();
      activeAgain = Screen->ActiveForm() == &f;
      afterwards = EntityTexts(f);
      f.BOKdh->Click();
      return;
    }
    auto& list = dynamic_cast<TLookupListDialog&>(form);
    listCaption = list.Caption();
    listed = list.List->Items().Lines();
    // Items count from 0, so this picks "P02", the text expected in the teacher lookup afterwards.
    list.List->ClickItem(1);
    list.BOK->Click();
  };
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_EQ(Application->ModalForms, (Texts{"FormIntercambiar", "LookupListDialog"}));
  EXPECT_EQ(listCaption, "Lista de profesores");
  EXPECT_EQ(listed, (Texts{"P01", "P02", "P03"}));
  EXPECT_TRUE(activeAgain);
  EXPECT_EQ(afterwards, (Texts{"P02", "2A", "*A"}));
}

TEST_F(ExchangeDialogsTest, DayFieldsStopAtTheLastDayOfTheWeek) {
  for (int days : {5, 6}) {
    SCOPED_TRACE(days);
    // The form is built under a week of 7 days and shown under one of 5 or 6. A limit fixed in the
    // constructor would turn the 9 typed below into 7 instead of 5 or 6.
    DayCount = 7;
    TFormIntercambiar f(nullptr);
    DayCount = days;
    Show(f, [&] {
      for (TSpinEdit* day : {f.EdDia1, f.EdDia2}) {
        day->SetText("9");
        EXPECT_EQ(day->IntValue(), days);
        day->SetText("0");
        EXPECT_EQ(day->IntValue(), 0) << "0 stands for the whole band";
      }
      for (TSpinEdit* hour : {f.EdHora1, f.EdHora2}) {
        // The hour limit does not follow DayCount: 25 becomes 20 in both passes.
        hour->SetText("25");
        EXPECT_EQ(hour->IntValue(), 20);
      }
    });
  }
}

TEST_F(ExchangeDialogsTest, LookupTitlesComeFromTheLanguageFile) {
  const std::string path = start.Path() + "/Ingles.IDI";
  std::FILE* file = std::fopen(path.c_str(), "w");
  // There is no entry for the rooms, whose title is expected to be "Aulas" with and without a
  // language file.
  std::fputs("[Otros]\nSListaNomAsig=Subject names\nSListaGrup=Groups\nSListaProf=Teachers\n", file);
  // Closing flushes the buffered text to disk, so it must come before the TIniFile is made from
  // the path.
  std::fclose(file);
  TIniFile english(path);
  struct Case {
    TIniFile* language;
    Texts titles;  // subjects, groups, teachers
  };
  const Case cases[] = {
      {nullptr, {"Lista de nombres de asignaturas", "Lista de grupos", "Lista de profesores"}},
      {&english, {"Subject names", "Groups", "Teachers"}},
  };
  for (const Case& c : cases) {
    // Set before the form is built and shown, so the titles are in the chosen language whichever
    // of the two steps reads them.
    LanguageFile = c.language;
    TFormIntercambiar f(nullptr);
    Show(f, [] {});
    for (auto* l : {f.wwDBLookupComboDlgNomAsg1, f.wwDBLookupComboDlgNomAsg2})
      EXPECT_EQ(l->SearchDialogCaption, c.titles[0]);
    for (auto* l : {f.wwDBLookupComboDlgGrupos, f.wwDBLookupComboDlgGrupos1, f.wwDBLookupComboDlgGrupos2})
      EXPECT_EQ(l->SearchDialogCaption, c.titles[1]);
    for (auto* l : {f.wwDBLookupComboDlgProfes, f.wwDBLookupComboDlgProfes1, f.wwDBLookupComboDlgProfes2})
      EXPECT_EQ(l->SearchDialogCaption, c.titles[2]);
    EXPECT_EQ(f.wwDBLookupComboDlgAulas->SearchDialogCaption, "Aulas");
  }
}

TEST_F(ExchangeDialogsTest, EachWayOfClosingGivesItsResult) {
  struct Case {
    const char* how;
    bool daysTab;
    std::function<void(TFormIntercambiar&)> close;
    int result;
  };
  // Return gives mrYes on the teachers' tab, as its OK does. On the days tab it presses nothing,
  // and the mrCancel is that of a dialog left untouched; the last test tells the two apart by
  // reading ModalResult, which is then mrNone.
  const Case cases[] = {
      {"OK of days and hours", true, [](TFormIntercambiar& f) { f.BOKdh->Click(); }, mrOk},
      {"OK of teachers", false, [](TFormIntercambiar& f) { f.BOKProfes->Click(); }, mrYes},
      {"Return on teachers", false, [](TFormIntercambiar& f) { DispatchKey(&f, VK_RETURN, 0, 0); }, mrYes},
      {"Return on days and hours", true, [](TFormIntercambiar& f) { DispatchKey(&f, VK_RETURN, 0, 0); },
       mrCancel},
      {"Escape on teachers", false, [](TFormIntercambiar& f) { DispatchKey(&f, VK_ESCAPE, 0, 0); }, mrCancel},
      {"Escape on days and hours", true, [](TFormIntercambiar& f) { DispatchKey(&f, VK_ESCAPE, 0, 0); },
       mrCancel},
      {"Cancel of teachers", false, [](TFormIntercambiar& f) { f.BCancelarProfes->Click(); }, mrCancel},
      {"Cancel of days and hours", true, [](TFormIntercambiar& f) { f.BCancelardh->Click(); }, mrCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TFormIntercambiar f(nullptr);
    EXPECT_EQ(Show(f, [&] {
                // The dialog opens on TabTextoLibre, where the teachers' buttons are, so only the
                // cases of the other tab change the page.
                if (c.daysTab) f.PageControl->SelectPage(f.TabDiasHoras);
                c.close(f);
              }),
              c.result);
  }
}

TEST_F(ExchangeDialogsTest, PermutationPaletteReturnsItsButton) {
  struct Case {
    // A pointer to member names the button before any form exists; each case then applies it to a
    // palette of its own.
    TImageButton* TFormPermutar::*button;
    int result;
  };
  const Case cases[] = {{&TFormPermutar::BMarcar, mrYes},
                        {&TFormPermutar::BPermutar, mrOk},
                        {&TFormPermutar::BLimpiar, mrNo},
                        {&TFormPermutar::BCerrar, mrCancel}};
  for (const Case& c : cases) {
    TFormPermutar f(nullptr);
    EXPECT_EQ(f.BorderIcons(), 0u);
    Application->OnModalShow = [&](TForm&) { (f.*c.button)->Click(); };
    EXPECT_EQ(f.ShowModal(), c.result) << (f.*c.button)->Name;
  }
  TFormPermutar f(nullptr);
  Application->OnModalShow = [&](TForm&) { DispatchKey(&f, VK_ESCAPE, 0, 0); };
  EXPECT_EQ(f.ShowModal(), mrCancel);
}

TEST_F(ExchangeDialogsTest, PicturesOfBothDialogs) {
  std::filesystem::create_directories(MIRTAL_SCREENSHOTS);
  const std::string folder = MIRTAL_SCREENSHOTS;
  TFormIntercambiar exchange(nullptr);
  exchange.Rows = RowArrayGroups;
  exchange.CurrentRow = 1;
  bool saved = false;
  Application->OnModalShow = [&](TForm& form) {
    if (&form != &exchange) {
      // Runs inside the DropButton click at the end of the outer pass, when saved already holds
      // the result of the first two pictures. SaveScreenshot stands before the && so that this
      // picture is taken even if an earlier one failed.
      saved = form.SaveScreenshot(folder + "/TLookupListDialog.png") && saved;
      return;
    }
    exchange.wwDBLookupComboDlgNomAsg1->SetText("MAT");
    exchange.wwDBLookupComboDlgGrupos1->SetText("1B");
    exchange.wwDBLookupComboDlgProfes1->SetText("P01");
    saved = exchange.SaveScreenshot(folder + "/TFormIntercambiar.png");
    exchange.PageControl->SelectPage(exchange.TabDiasHoras);
    saved = exchange.SaveScreenshot(folder + "/TFormIntercambiar-dias.png") && saved;
    exchange.wwDBLookupComboDlgGrupos->DropButton()->Click();
  };
  exchange.ShowModal();
  EXPECT_TRUE(saved);
  TFormPermutar permutation(nullptr);
  Application->OnModalShow = [&](TForm&) {
    saved = permutation.SaveScreenshot(folder + "/TFormPermutar.png");
  };
  permutation.ShowModal();
  EXPECT_TRUE(saved);
}

// By real keys: on the teachers' tab Return presses its "OK", the default
// button; the days tab has none, and Return there presses only a focused
// button. Escape presses the "Cancelar" of the tab in front.
TEST_F(ExchangeDialogsTest, ReturnAndEscapePressTheButtonsOfTheTabInFront) {
  struct Case {
    const char* how;
    bool daysTab;
    bool onButton;
    int key;
    int result;
  } cases[] = {
      {"Return in a teacher field", false, false, VK_RETURN, mrYes},
      {"Escape in a teacher field", false, false, VK_ESCAPE, mrCancel},
      {"Return in a day field", true, false, VK_RETURN, mrNone},
      {"Escape in a day field", true, false, VK_ESCAPE, mrCancel},
      {"Return on the days' OK", true, true, VK_RETURN, mrOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TFormIntercambiar f(nullptr);
    // Stays -1 if play stops early: ASSERT_TRUE returns only from the lambda, and the comparison
    // after Show then fails as well.
    int result = -1;
    Show(f, [&] {
      ShowForInput(f);
      ASSERT_TRUE(RealClickTab(*f.PageControl, c.daysTab ? *f.TabDiasHoras : *f.TabTextoLibre));
      // Focus is given without a click, because a click would itself press OK and hide what Return
      // does.
      if (c.onButton)
        f.BOKdh->SetFocus();
      else
        RealClick(c.daysTab ? *static_cast<TWinControl*>(f.EdDia1) : *f.wwDBLookupComboDlgProfes1->Edit());
      RealKey(c.key);
      // Read before ShowModal ends, since an unanswered dialog returns mrCancel and the mrNone of
      // Return in a day field would be lost.
      result = f.ModalResult();
    });
    EXPECT_EQ(result, c.result);
  }
}

}  // namespace
