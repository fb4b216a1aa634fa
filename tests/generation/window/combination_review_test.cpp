// The review of the change combinations: what each answer of the user
// returns to the search, its table and labels, and its stepping.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combination_fixture.h"
#include "window_fixture.h"

namespace fs = std::filesystem;

namespace {

using TReviewButton = TButton* TFormCambios::*;
using TViewButton = TButton* TFormVerCambios::*;

// One path through the review: the buttons pressed in it, those pressed in the view once
// BVerCambios opens it, and the value the search gets back. That value is the index of a
// combination counted from 0, or -1 for putting nothing, or -2 after a BAlto in either form.
struct TAnswerCase {
  const char* name;
  std::vector<TReviewButton> review;
  std::vector<TViewButton> view;
  int result;
};

TEST_F(CombinationWindowTest, WhatEachAnswerReturns) {
  using C = TFormCambios;
  using V = TFormVerCambios;
  const TAnswerCase cases[] = {
      {"Poner", {&C::BPoner}, {}, 0},
      {"Poner the third", {&C::BSiguiente, &C::BSiguiente, &C::BPoner}, {}, 2},
      {"Siguiente stops at the last", {&C::BUltima, &C::BSiguiente, &C::BPoner}, {}, 2},
      {"Anterior stops at the first", {&C::BAnterior, &C::BPoner}, {}, 0},
      {"Primera", {&C::BUltima, &C::BPrimera, &C::BPoner}, {}, 0},
      {"No Poner", {&C::BSiguiente, &C::BNoPoner}, {}, -1},
      {"Parar", {&C::BAlto}, {}, -2},
      {"the close box", {&C::BSiguiente}, {}, -1},
      {"Poner in the view, on the combination reached there",
       {&C::BVerCambios},
       {&V::BSiguiente, &V::BPoner},
       1},
      {"Alto in the view", {&C::BVerCambios}, {&V::BAlto}, -2},
      {"No poner in the view keeps the review open",
       {&C::BVerCambios, &C::BPoner},
       {&V::BUltima, &V::BCancel},
       2},
      {"the view's close box keeps the review open", {&C::BVerCambios, &C::BNoPoner}, {}, -1},
      {"Salvar estado keeps the review open", {&C::BSalvarEstado, &C::BSiguiente, &C::BPoner}, {}, 1},
  };
  for (const TAnswerCase& k : cases) {
    SCOPED_TRACE(k.name);
    // The review has to open on the first combination whatever was current before: with 2 left
    // here, a lone BPoner still answers 0.
    CurrentCombination = 2;
    // The view's script runs inside the click on BVerCambios, because the view is modal, so the
    // review's next button is pressed only after the view has closed. With BUltima and BCancel in
    // the view, the BPoner that follows in the review answers 2.
    Script(
        [&](TFormCambios& f) {
          for (TReviewButton b : k.review) (f.*b)->Click();
        },
        [&](TFormVerCambios& v) {
          for (TViewButton b : k.view) (v.*b)->Click();
        });
    EXPECT_EQ(TFormCambios::ChooseCombination(), k.result);
  }
}

// Only "Poner" names a combination, and only one that is stored.
TEST_F(CombinationWindowTest, ResultsOfNoButtonPutNothing) {
  for (int result : {0, 2, 4, 5, 6, 7, 8, 9}) EXPECT_EQ(TFormCambios::ChoiceFor(result), -1) << result;
  CurrentCombination = 1;
  EXPECT_EQ(TFormCambios::ChoiceFor(1), 1);
  // CurrentCombination is still 1, but the only valid index is now 0, so the result that gave 1 a
  // line earlier gives -1.
  CombinationCount = 1;
  EXPECT_EQ(TFormCambios::ChoiceFor(1), -1);
}

// Saving the state writes the project's next state and does not answer.
TEST_F(CombinationWindowTest, SalvarEstadoSavesTheState) {
  // The state is written beside this file under the same base name: CENTRO.DAT gives CENTRO.M01.
  CurrentDataPath = folder / "CENTRO.DAT";
  bool open = false;
  Script([&](TFormCambios& f) {
    f.BSalvarEstado->Click();
    // Zero means that no answer is set yet, read while the review is still open. The script then
    // ends without an answering button, hence the -1 below.
    open = f.ModalResult() == 0;
  });
  EXPECT_EQ(TFormCambios::ChooseCombination(), -1);
  EXPECT_TRUE(open);
  EXPECT_TRUE(fs::exists(folder / "CENTRO.M01"));
}

TEST_F(CombinationWindowTest, TheTableAndTheValuation) {
  // Each part gets a value of its own, so that two labels exchanged by mistake cannot pass.
  TCombinationRec& rec = Combinations[1];
  rec.Total = 123.5f;
  rec.GapsPart = 3;
  rec.ProhibitedPart = 1;
  rec.PreferencePart = 2;
  rec.AlternationPart = 4;
  rec.PonderationPart = 5;
  // A move holds the lesson, its destination and its origin, and -1 stands for no origin. Slots
  // count from 0 and the table from 1: Slot(1, 2) reads Martes(3.0), Slot(0, 1) reads Lunes(2.0),
  // and the second row has its origin cells empty.
  SetMoves(1, {{lessons[1], Slot(1, 1), Slot(0, 1)}, {lessons[2], Slot(1, 2), -1}});
  TFormCambios f(nullptr);
  CurrentCombination = 0;
  // Fills the table and labels without showing the form, so the test can press buttons and read
  // cells directly.
  f.PrepareReview();
  EXPECT_EQ(f.LCombinaciones->Caption(), "Combinaciones: 3");
  EXPECT_EQ(f.StringGridCambios->Cells(0, 0), "N\xBA");
  EXPECT_EQ(f.StringGridCambios->Cells(9, 0), "Destino");
  f.BSiguiente->Click();
  EXPECT_EQ(f.LActual->Caption(), "Actual: 2");
  EXPECT_EQ(f.labValor->Caption(), "123.5");
  EXPECT_EQ(f.labHuecosp->Caption(), "3.0");
  // The mean of the gaps over the teachers: GapsPart 3 over the fixture's 3 teachers.
  EXPECT_EQ(f.labHuecospm->Caption(), "1.00");
  EXPECT_EQ(f.labxp->Caption(), "1.0");
  EXPECT_EQ(f.labpp->Caption(), "2.0");
  EXPECT_EQ(f.labAlter->Caption(), "4.0");
  EXPECT_EQ(f.labPonder->Caption(), "5.0");
  const std::vector<std::string> second = {"  2", "AS3", "1A", "P3", "LAB", "1.0", "", "", "", "Martes(3.0)"};
  for (int c = 0; c < 10; ++c) EXPECT_EQ(f.StringGridCambios->Cells(c, 2), second[c]) << c;
  EXPECT_EQ(f.StringGridCambios->Cells(8, 1), "Lunes(2.0)");
  // Stepping back empties the rows the shorter combination does not use.
  f.BAnterior->Click();
  EXPECT_EQ(f.StringGridCambios->Cells(1, 1), "AS1");
  EXPECT_EQ(f.StringGridCambios->Cells(1, 2), "");
  // Without teachers there is no mean to show.
  TeacherCount = 0;
  f.BSiguiente->Click();
  // GapsPart is still 3 here, so the mean has to avoid a division by zero.
  EXPECT_EQ(f.labHuecospm->Caption(), "0.00");
}

// A combination of more lessons than the 19 rows on show: the table grows.
TEST_F(CombinationWindowTest, TheTableGrowsForEveryLesson) {
  std::vector<TCombinationMove> moves;
  for (int i = 0; i < 25; ++i) moves.push_back({AddLesson(AddLine(0, 0, 0, NoneId)), Slot(i % 5, 3), -1});
  SetMoves(0, moves);
  TFormCambios f(nullptr);
  CurrentCombination = 0;
  f.PrepareReview();
  // 25 lessons and the heading row.
  EXPECT_EQ(f.StringGridCambios->RowCount(), 26);
  EXPECT_EQ(f.StringGridCambios->Cells(0, 25), " 25");
  EXPECT_EQ(f.RowCounter, 26);
  f.BSiguiente->Click();
  // The next combination is short, so the table shrinks again to its 19 rows and the heading.
  EXPECT_EQ(f.StringGridCambios->RowCount(), 20);
}

TEST_F(CombinationWindowTest, WithOneCombinationTheStepsStayOnIt) {
  CombinationCount = 1;
  TFormCambios f(nullptr);
  CurrentCombination = 0;
  f.PrepareReview();
  // Only the count was lowered and the other records are still stored, so the steps must go by
  // CombinationCount.
  for (TButton* b : {f.BAnterior, f.BSiguiente, f.BUltima, f.BPrimera}) {
    b->Click();
    EXPECT_EQ(CurrentCombination, 0);
    EXPECT_EQ(f.LActual->Caption(), "Actual: 1");
    EXPECT_EQ(f.StringGridCambios->Cells(1, 1), "AS1");
  }
}

// The review shows what its "Poner" would take after the view stepped on.
TEST_F(CombinationWindowTest, AfterTheViewTheReviewShowsTheCombinationReached) {
  // Copied inside the script, as ChooseCombination makes the form itself and leaves the test none
  // to read afterwards.
  std::string shown;
  Script(
      [&](TFormCambios& f) {
        f.BVerCambios->Click();
        shown = f.LActual->Caption() + " " + f.StringGridCambios->Cells(1, 1);
      },
      [](TFormVerCambios& v) {
        v.BUltima->Click();
        v.BCancel->Click();
      });
  EXPECT_EQ(TFormCambios::ChooseCombination(), -1);
  EXPECT_EQ(shown, "Actual: 3 AS3");
  EXPECT_EQ(Application->ModalForms, (std::vector<std::string>{"FormCambios", "FormVerCambios"}));
}

TEST_F(CombinationWindowTest, PictureOfTheReview) {
  SetMoves(0, {{lessons[0], Slot(1, 0), Slot(0, 0)}, {lessons[1], Slot(0, 0), Slot(0, 1)}});
  Combinations[0].GapsPart = 2;
  bool saved = false;
  Script([&](TFormCambios& f) {
    fs::create_directories(MIRTAL_SCREENSHOTS);
    saved = f.SaveScreenshot(std::string(MIRTAL_SCREENSHOTS) + "/TFormCambios.png");
  });
  TFormCambios::ChooseCombination();
  EXPECT_TRUE(saved);
}

// While the generation window is open, the search's question goes to the
// review.
TEST_F(GenerationWindowTest, TheSearchAsksTheReview) {
  OpenWindow();
  ClearCombinations(0);
  CombinationCount = 2;
  // The cast is not checked at run time; the list of ModalForms below confirms that the review was
  // the one form shown.
  Application->OnModalShow = [](TForm& form) {
    auto& review = static_cast<TFormCambios&>(form);
    review.BSiguiente->Click();
    review.BPoner->Click();
  };
  // This is the search's own function, not the static one of TFormCambios. BSiguiente goes from 0
  // to 1 and BPoner answers with it.
  EXPECT_EQ(ChooseCombination(), 1);
  EXPECT_EQ(Application->ModalForms, std::vector<std::string>{"FormCambios"});
  // The combinations are globals that outlive the test, so they are cleared again.
  ClearCombinations(0);
}

}  // namespace
