// A free text put onto a cell where a row has a text of its own takes that
// text's place for the row, however it is put (pasted with Ctrl+C and
// Ctrl+V, dragged, or typed in the session panel with another row named
// as a target), in the docked window and in a floating one, in a
// teacher's, a group's and a room's week: the report names the rows that
// lose the text it removes, the cell shows the text put, no second text lies behind it, and
// a text the row shared with another row stays that row's. The model and
// the file saved and read again agree.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "generation/window/form_informe.h"
#include "kernel/field_text.h"
#include "platform/forms/real_input/real_input.h"
#include "platform/text/cp1252.h"
#include "solution/cell_edits.h"
#include "solution/free_text_lookup.h"
#include "solution/shown_hours.h"
#include "solution/window/form_info_sesion.h"
#include "storage/project_file.h"
#include "solution_window_fixture.h"

namespace {

enum class TWay { Paste, Drag, Panel };

struct TOverCase {
  std::string name;
  TWay way;
  bool floating;
  int kind;     // of the week in view: 0 teacher, 1 group, 2 room
  bool shared;  // the text given way is a row's of a third kind too
};

// A row of a kind: 0 teachers, 1 groups, 2 rooms. Kept by kind, as the
// arrays are new after the file is read again.
struct TRow {
  int kind = -1;
  int row = -1;
  TEntityRec* Rows() const { return std::array<TEntityRec*, 3>{Teachers, Groups, Rooms}[kind]; }
  int32_t TFreeTextRec::*Field() const {
    return std::array<int32_t TFreeTextRec::*, 3>{&TFreeTextRec::Teacher, &TFreeTextRec::Group,
                                                  &TFreeTextRec::Room}[kind];
  }
};

class TextOverTextTest : public SolutionWindowTest, public ::testing::WithParamInterface<TOverCase> {
 protected:
  void SetUp() override {
    SolutionWindowTest::SetUp();
    OpenSampleForClicks();
    ShowForInput(*main);
    window = Window(0);
    if (GetParam().floating) OpenFloatingWindow();
    const int kind = GetParam().kind;
    if (kind > 0) {
      ASSERT_TRUE(RealClickTab(*window->PageControl, *window->ViewPage(kind + 1)));
    }
    shown = {kind, window->CurrentRow};
    ChooseCells();
    ASSERT_GE(moved, 0);
    const bool panel = GetParam().way == TWay::Panel;
    PutText(kept, panel ? target : shown, "Guardia");
    if (!panel) PutText(moved, shown, "Biblioteca");
    Application->OnModalShow = [this](TForm& form) {
      auto* report = dynamic_cast<TFormInforme*>(&form);
      if (!report) return;
      TStrings& lines = report->ListBox->Items();
      for (int i = 0; i < lines.Count(); ++i) reported.push_back(lines[i]);
      RealClick(*report->BPoner);
    };
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    SolutionWindowTest::TearDown();
  }

  void OpenFloatingWindow() {
    main->MMarcoSolucionesClick(main.get());
    window = Window(1);
    ASSERT_NE(window, nullptr);
    window->SetBounds(0, 90, 460, 480);  // clear of the session panel
    Application->Scripted = false;
    ShowForInput(*window);
    Application->Scripted = true;
  }

  // Two cells of the shown row with nothing in them, on show in the grid;
  // at the first (kept) the rows the case needs are free of lessons and
  // texts: the target of the panel's text, and the row sharing the text.
  void ChooseCells() {
    const TShownHours hours = ShownHours(*window->Layout);
    const TOverCase& c = GetParam();
    const int sharer = 3 - c.kind - (c.way == TWay::Panel ? (c.kind + 1) % 3 : (c.kind + 2) % 3);
    for (int h = hours.First - 1; h < hours.Last && moved < 0; ++h)
      for (int d = 0; d < DayCount && moved < 0; ++d) {
        const int slot = d * HourCount * 2 + h * 2;
        if (!Free(shown, slot) || !OnShow(slot)) continue;
        if (kept >= 0) {
          moved = slot;
          continue;
        }
        if (c.way == TWay::Panel && (target = FreeRow((c.kind + 1) % 3, slot)).row < 0) continue;
        if (c.shared && (sharing = FreeRow(sharer, slot)).row < 0) continue;
        kept = slot;
      }
  }

  bool Free(const TRow& r, int slot) const {
    const int half = slot % (HourCount * 2);
    return GridOf(r.Rows()[r.row])[slot] < 0 && FindFreeText(slot / (HourCount * 2), half, r.Rows(), r.row) < 0;
  }

  TRow FreeRow(int kind, int slot) const {
    const int counts[3] = {TeacherCount, GroupCount, RoomCount};
    for (int i = 0; i < counts[kind]; ++i) {
      const TRow r{kind, i};
      const TEntityRec& e = r.Rows()[i];
      if (e.Id != i || FieldIs(e.Abbrev, "*") || (kind == shown.kind && i == shown.row)) continue;
      if (Free(r, slot)) return r;
    }
    return {};
  }

  TRect CellOf(int slot) const {
    const int row = slot % (HourCount * 2) / 2 - ShownHours(*window->Layout).First + 2;
    return window->ActiveGrid->CellRect(slot / (HourCount * 2) + 1, row);
  }

  bool OnShow(int slot) const {
    const TRect r = CellOf(slot);
    const TDrawGrid& grid = *window->ActiveGrid;
    return r.Right > r.Left && r.Right <= grid.ClientWidth() && r.Bottom <= grid.ClientHeight();
  }

  void PutText(int slot, const TRow& owner, const char* line) {
    const int text = NewFreeText();
    FreeTexts[text] = {static_cast<int16_t>(slot), {}, NoneId, NoneId, NoneId, {}, {}};
    FreeTexts[text].*owner.Field() = owner.row;
    if (sharing.row >= 0 && slot == kept) FreeTexts[text].*sharing.Field() = sharing.row;
    std::strcpy(FreeTexts[text].Lines[0], line);
  }

  TPoint Centre(int slot) const {
    const TRect cell = CellOf(slot);
    return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
  }

  void Click(int slot) {
    const TPoint p = Centre(slot);
    RealClick(*window->ActiveGrid, p.X, p.Y);
  }

  void Drag(int from, int to) {
    TDrawGrid& grid = *window->ActiveGrid;
    const TPoint a = Centre(from), b = Centre(to);
    RealDrag(grid, a.X, a.Y, b.X, b.Y);
  }

  void CopyAndPaste(int from, int to) {
    Click(from);
    RealKey('C', ssCtrl);
    Click(to);
    RealKey('V', ssCtrl);
  }

  // "Reunion" typed on the panel's free-text page of the kept cell, the
  // target's abbreviation typed in the field of its kind, then "Poner".
  void TypeInPanel() {
    Click(kept);
    TFormInfoSesion& panel = *SessionPanel();
    ASSERT_TRUE(RealClickTab(*panel.PageControl, *panel.TabTextoLibre));
    RealClick(*panel.DBLookupComboDlgTexto[0]);
    RealType("Reunion");
    TLookupComboDlg* fields[3] = {panel.wwDBLookupComboDlgProfesTexto, panel.wwDBLookupComboDlgGruposTexto,
                                  panel.wwDBLookupComboDlgAulasTexto};
    RealClick(*fields[target.kind]->Edit());
    RealType(FieldText(target.Rows()[target.row].Abbrev).c_str());
    RealClick(*panel.BPonerTexto);
  }

  // The first lines of the row's texts at the slot.
  static std::vector<std::string> TextsAt(int slot, const TRow& r) {
    std::vector<std::string> lines;
    for (int i = 0; i < FreeTextCapacity; ++i)
      if (FreeTexts[i].Slot == slot && FreeTexts[i].*r.Field() == r.row)
        lines.emplace_back(FieldText(FreeTexts[i].Lines[0]).c_str());
    return lines;
  }

  // The line the row's cell shows.
  static std::string Shown(int slot, const TRow& r) {
    const TFreeTextRec* f = FreeTextAt(FindFreeText(slot / (HourCount * 2), slot % (HourCount * 2), r.Rows(), r.row));
    return f ? FieldText(f->Lines[0]).c_str() : "";
  }

  void ExpectPutOverTheText() {
    const TOverCase& c = GetParam();
    const std::string put = c.way == TWay::Panel ? "Reunion" : "Biblioteca";
    std::vector<TRow> owners{shown};
    if (c.way == TWay::Panel) owners.push_back(target);
    for (const TRow& r : owners) {
      SCOPED_TRACE("row kind " + std::to_string(r.kind));
      EXPECT_EQ(TextsAt(kept, r), std::vector<std::string>{put});
      EXPECT_EQ(Shown(kept, r), put);
    }
    if (c.shared) {
      EXPECT_EQ(TextsAt(kept, sharing), std::vector<std::string>{"Guardia"});
      EXPECT_EQ(Shown(kept, sharing), "Guardia");
    }
    int guards = 0;
    for (int i = 0; i < FreeTextCapacity; ++i) guards += FreeTexts[i].Slot == kept && FieldIs(FreeTexts[i].Lines[0], "Guardia");
    EXPECT_EQ(guards, c.shared ? 1 : 0);
    const std::vector<std::string> left = c.way == TWay::Paste ? std::vector<std::string>{"Biblioteca"}
                                                               : std::vector<std::string>{};
    EXPECT_EQ(TextsAt(moved, shown), left);
  }

  // The report's line for the text in the way, naming only the row that
  // loses it (the row sharing it keeps it): the week's row, or the panel's
  // target, whose text it is.
  std::string RemovalLine() const {
    const TRow& loser = GetParam().way == TWay::Panel ? target : shown;
    std::string names[3];
    names[loser.kind] = FieldText(loser.Rows()[loser.row].Abbrev).c_str();
    const int halves = kept % (HourCount * 2) + 2;
    return SourceText("Se eliminará un texto del prof: ") + names[0] + " grupo: " + names[1] + " y aula: " +
           names[2] + ". dia: " + std::to_string(kept / (HourCount * 2) + 1) +
           " hora: " + std::to_string(halves / 2) + (halves % 2 ? ".5" : ".0");
  }

  TMarcoSoluc* window = nullptr;
  TRow shown;    // the row of the week in view
  TRow target;   // the panel's typed target, whose text is in the way
  TRow sharing;  // shares the text in the way
  int kept = -1;
  int moved = -1;
  std::vector<std::string> reported;
};

TEST_P(TextOverTextTest, TheTextPutThereIsTheCellsOnlyText) {
  const TOverCase& c = GetParam();
  if (c.way == TWay::Paste) CopyAndPaste(moved, kept);
  if (c.way == TWay::Drag) Drag(moved, kept);
  if (c.way == TWay::Panel) TypeInPanel();
  const std::string removal = SourceText("Se eliminará un texto");
  std::vector<std::string> named;
  for (const std::string& line : reported)
    if (line.rfind(removal, 0) == 0) named.push_back(line);
  EXPECT_EQ(named, std::vector<std::string>{RemovalLine()}) << "the report names the rows that lose the text";
  ExpectPutOverTheText();
  main->MSalvarDatosClick(nullptr);
  ASSERT_EQ(ReadDataFile(CurrentDataPath.c_str(), false), 1);
  SCOPED_TRACE("saved and read again");
  ExpectPutOverTheText();
}

std::vector<TOverCase> Cases() {
  static const char* const ways[] = {"Pasted", "Dragged", "TypedInThePanel"};
  static const char* const windows[] = {"Docked", "Floating"};
  static const char* const kinds[] = {"Teacher", "Group", "Room"};
  std::vector<TOverCase> cases;
  for (int way = 0; way < 3; ++way)
    for (int floating = 0; floating < 2; ++floating)
      for (int kind = 0; kind < 3; ++kind)
        for (int shared = 0; shared < 2; ++shared) {
          const std::string name = std::string(ways[way]) + "In" + windows[floating] + kinds[kind] + "Week" +
                                   (shared ? "OverASharedText" : "");
          cases.push_back({name, static_cast<TWay>(way), floating == 1, kind, shared == 1});
        }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Puts, TextOverTextTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
