// Three stored change combinations over a small school, with the main
// window (whose state saving the review calls) and a scripted user.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "generation/combination_cells.h"
#include "generation/combinations.h"
#include "generation/search_fixture.h"
#include "generation/window/form_cambios.h"
#include "generation/window/form_ver_cambios.h"
#include "mainwindow/main_form.h"
#include "platform/forms/application.h"
#include "platform/system/scoped_temp_folder.h"
#include "solution/placement_rules.h"
#include "storage/settings.h"

// Gives tests a model and a main window that live in a temporary folder. SetUp enters that folder
// before creating the window, so relative paths resolve there, and builds the model before the
// combinations that refer to its sessions. TearDown leaves the folder last, before the member that
// owns it is destroyed.
class CombinationWindowTest : public SearchTest {
 protected:
  std::vector<int> lessons;  // the lesson each stored combination moves

  void SetUp() override {
    InitApplication();
    Application->Scripted = true;
    Application->ClearScript();
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    main_ = std::make_unique<TMainForm>(nullptr);
    SearchTest::SetUp();
    ClearCombinations(0);
    CopyField(DayNames[0], sizeof DayNames[0], "Lunes");
    CopyField(DayNames[1], sizeof DayNames[1], "Martes");
    const int g = AddGroup("1A");
    const int r = AddRoom("LAB");
    for (int i = 0; i < 3; ++i) {
      const int t = AddTeacher(("P" + std::to_string(i + 1)).c_str());
      CopyField(Teachers[t].Name, sizeof Teachers[t].Name, ("Profesor " + std::to_string(i + 1)).c_str());
      for (char& c : Teachers[t].Availability) c = '.';
      const int s = AddLesson(AddLine(AddSubject(("AS" + std::to_string(i + 1)).c_str()), g, t, r));
      // The three lessons share group and room, so each takes its own hour and none clash, before
      // or after the moves.
      PlaceChain(s, Slot(0, i));
      lessons.push_back(s);
      // Lesson 2, for example, stands at half slot 4 and its combination takes it to 16, the same
      // hour a day later.
      SetMoves(i, {{s, Slot(1, i), Slot(0, i)}});
      Combinations[i].Total = 10.0f * (i + 1);
    }
    CombinationCount = 3;
  }
  void TearDown() override {
    Application->ClearScript();
    ClearCombinations(0);
    CurrentCombination = 0;
    SearchTest::TearDown();
    main_.reset();
    CurrentDataPath.clear();
    DataModified = SolutionModified = DataLoaded = 0;
    std::filesystem::current_path(saved_);
  }

  static void SetMoves(int record, const std::vector<TCombinationMove>& moves) {
    TCombinationRec& rec = Combinations[record];
    // Unused entries are set to -1, so a shorter list leaves nothing of an earlier one behind;
    // moves must fit in rec.Moves.
    for (TCombinationMove& m : rec.Moves) m = {-1, -1, -1};
    for (size_t i = 0; i < moves.size(); ++i) rec.Moves[i] = moves[i];
    rec.MoveCount = static_cast<int>(moves.size());
  }

  // Plays the user in the review and in the views it opens.
  void Script(const std::function<void(TFormCambios&)>& review,
              const std::function<void(TFormVerCambios&)>& view = {}) {
    // The functions are captured by value, so callers may pass temporaries. Testing the form's
    // name comes first because the casts are unchecked, and an empty function leaves its form
    // alone.
    Application->OnModalShow = [review, view](TForm& form) {
      if (form.Name == "FormCambios" && review) review(static_cast<TFormCambios&>(form));
      if (form.Name == "FormVerCambios" && view) view(static_cast<TFormVerCambios&>(form));
    };
  }

  TScopedTempFolder folder;

 private:
  std::filesystem::path saved_;
  std::unique_ptr<TMainForm> main_;
};
