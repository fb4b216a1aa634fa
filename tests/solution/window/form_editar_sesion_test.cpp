// The session editor on the generated sample school, opened as the user
// opens it ("Editar" on a cell of a teacher's timetable) and played inside
// its modal run: what it loads, its lines and distribution grid, its
// buttons and its free-text tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "generation/timetable_check.h"
#include "kernel/field_text.h"
#include "kernel/rings.h"
#include "platform/core/message_box.h"
#include "platform/forms/application.h"
#include "platform/forms/graphics.h"
#include "platform/forms/real_input/real_input.h"
#include "solution/cell_edits.h"
#include "solution/cell_texts.h"
#include "solution/distribution_grid.h"
#include "solution/free_text_lookup.h"
#include "solution/selection.h"
#include "solution/shown_hours.h"
#include "solution/window/form_buscar_sesion.h"
#include "solution/window/form_editar_sesion.h"
#include "solution_window_fixture.h"

namespace {

// Sessions of the sample school: 512 is the second column of line 36 in
// connection 1 (lines 36 to 39, one row each); 660 has a flexible
// connection; line 20's teacher is to be chosen.
constexpr int ConnectedSession = 512;
constexpr int FlexibleSession = 660;
constexpr int ChosenTeacherLine = 20;

class SessionEditorTest : public SolutionWindowTest {
 protected:
  using TPlay = std::function<void(TFormEditarSesion1&)>;

  void SetUp() override {
    SolutionWindowTest::SetUp();
    w = &OpenSampleLaidOut();
    ASSERT_EQ(Sessions[ConnectedSession].Connection, 1);
    ASSERT_NE(Sessions[FlexibleSession].FlexConnection, NoneId);
  }
  void TearDown() override {
    Application->OnModalShow = nullptr;
    SolutionWindowTest::TearDown();
  }

  // The teacher's timetable with the cell of the slot current.
  void GoTo(int teacher, int slot) {
    w->FollowEntity(ekTeacher, FieldText(Teachers[teacher].Abbrev).c_str());
    ASSERT_EQ(w->CurrentRow, teacher);
    ASSERT_TRUE(w->DrawGridProf->MoveTo(slot / (HourCount * 2) + 1, slot % (HourCount * 2) / 2 + 1));
  }
  // "Editar" on that cell; play acts in the open editor, search answers
  // the search dialog when it is opened from there.
  void Edit(int teacher, int slot, const TPlay& play, const std::function<void(TFormBuscarSesion&)>& search = {}) {
    GoTo(teacher, slot);
    Application->OnModalShow = [&](TForm& form) {
      if (auto* editor = dynamic_cast<TFormEditarSesion1*>(&form)) play(*editor);
      if (auto* dialog = dynamic_cast<TFormBuscarSesion*>(&form); dialog && search) search(*dialog);
    };
    w->MEditarClick(nullptr);
    Application->OnModalShow = nullptr;
  }
  void EditSession(int session, const TPlay& play) {
    Edit(Sessions[session].Teacher, Sessions[session].Start, play);
  }
  // The slot's hour is one the timetable shows.
  bool Shows(int slot) const { return slot % (HourCount * 2) / 2 < ShownHours(*w->Layout).Last; }
  // A slot of the teacher's week without session or free text.
  int EmptySlot(int teacher) const {
    const int* week = GridOf(Teachers[teacher]);
    for (int slot = 0; slot < DayCount * HourCount * 2; slot += 2)
      if (week[slot] < 0 && Shows(slot) && FindFreeText(slot / (HourCount * 2), slot % (HourCount * 2), Teachers, teacher) < 0)
        return slot;
    return -1;
  }
  static int LineId() { return DataMod->TablaAsigEditSes->FieldByName("ID")->AsInteger(); }
  static std::vector<TShownBox>& Boxes() { return Application->MessageBoxes; }
  // Acts once the window of that title (CP1252) has the keys, in the modal
  // run that handles the events queued now: each step is queued once its
  // window is asked for. The step waits a few rounds of events for it; a
  // window that does not come fails the test, and the step is over.
  static void WhenActive(const std::string& title, std::function<void()> act) {
    RealLater([title, act = std::move(act)] {
      for (int round = 0; round < 100; ++round) {
        for (const TShownWindow& window : RealShownWindows())
          if (window.Active && window.Title == title) return act();
        ProcessInput();
      }
      ADD_FAILURE() << "no window \"" << title << "\" has the keys";
    });
  }
  static bool Shown(const std::string& text) {
    for (const TShownBox& box : Boxes())
      if (box.Text == text) return true;
    return false;
  }

  TMarcoSoluc* w = nullptr;
};

TEST_F(SessionEditorTest, AnEmptyCellWithNothingStoredOpensAFreshFreeText) {
  const int teacher = Sessions[ConnectedSession].Teacher;
  const int slot = EmptySlot(teacher);
  ASSERT_GE(slot, 0);
  SelectedSession = SelectedFreeText = -1;
  bool opened = false;
  Edit(teacher, slot, [&](TFormEditarSesion1& e) {
    opened = true;
    EXPECT_EQ(e.PageControl->ActivePage(), e.TabTextoLibre);
    EXPECT_EQ(e.EditedSession, -1);
    ASSERT_GE(SelectedFreeText, 0);
    EXPECT_EQ(FreeTexts[SelectedFreeText].Slot, -1);
    for (TLookupComboDlg* line : e.wwDBLookupComboDlgTexto) EXPECT_EQ(line->Text(), "");
    EXPECT_EQ(e.wwDBLookupComboDlgProfesTexto->Text(), FieldText(Teachers[teacher].Abbrev).c_str());
    EXPECT_EQ(e.ActiveControl(), e.wwDBLookupComboDlgTexto[0]->Edit());
    EXPECT_EQ(DataMod->TablaAsigEditSes->RecordCount(), 0);
  });
  EXPECT_TRUE(opened);
  EXPECT_FALSE(DataMod->TablaAsigEditSes->Active());  // closed with the editor
}

// The lines of the session's connection, the described one current; a
// click on another line makes its first session the edited and stored one.
TEST_F(SessionEditorTest, TheConnectionsLinesAreListedAndAClickChoosesAnotherLinesSession) {
  EditSession(ConnectedSession, [&](TFormEditarSesion1& e) {
    EXPECT_EQ(e.EditedSession, ConnectedSession);
    EXPECT_EQ(ShownConnection, 1);
    EXPECT_EQ(DataMod->TablaAsigEditSes->RecordCount(), 4);
    EXPECT_EQ(LineId(), Sessions[ConnectedSession].Assignment);
    EXPECT_EQ(e.labNomAsg->Caption(), DescSubject);
    e.DBGridAsig->MoveTo(1, e.DBGridAsig->Row() + 1);
    const int line = LineId();
    EXPECT_NE(line, Sessions[ConnectedSession].Assignment);
    ASSERT_GE(e.EditedSession, 0);
    EXPECT_EQ(Sessions[e.EditedSession].Assignment, line);
    EXPECT_EQ(SelectedSession, e.EditedSession);
    EXPECT_EQ(e.labNomAsg->Caption(), FieldText(SubjectNames[Sessions[e.EditedSession].Subject].Abbrev).c_str());
  });
}

// A "*" in the line's teacher or room matches whatever the session's is.
TEST_F(SessionEditorTest, AStarInTheLinesTeacherOrRoomStillMakesItTheDescribedLine) {
  for (const char* field : {"PROF", "AULA0"}) {
    TTable& lines = *DataMod->TablaAsigEditSes;
    lines.Open();
    lines.SetIndexName("ID");
    ASSERT_TRUE(lines.FindKey({Sessions[ConnectedSession].Assignment}));
    const std::string kept = lines.FieldByName(field)->AsString();
    lines.Edit();
    lines.FieldByName(field)->SetAsString("*");
    lines.Post();
    lines.Close();
    EditSession(ConnectedSession, [&](TFormEditarSesion1&) {
      EXPECT_EQ(LineId(), Sessions[ConnectedSession].Assignment) << field;
      EXPECT_EQ(DataMod->TablaAsigEditSes->FieldByName(field)->AsString(), "*");
    });
  }
}

TEST_F(SessionEditorTest, FlexibleColumnsAreShownAndTitledOnlyWithFlexibleConnections) {
  struct Case {
    int flexible;
    int columns;
    const char* flexTitle;
    const char* levelTitle;
  } cases[] = {{1, 13, "Conex~Flex", "Nivel~ConFlex"}, {0, 11, "", ""}};
  for (const Case& c : cases) {
    HasFlexibleConnections = c.flexible;
    EditSession(ConnectedSession, [&](TFormEditarSesion1& e) {
      EXPECT_EQ(e.DBGridAsig->ColumnCount(), c.columns) << c.flexible;
      EXPECT_EQ(e.DBGridAsig->ColumnTitle("NCONFLEX"), c.flexTitle);
      EXPECT_EQ(e.DBGridAsig->ColumnTitle("NIVELCON"), c.levelTitle);
      EXPECT_EQ(e.DBGridAsig->ColumnTitle("NALUM"), "N\xBA~Alum");
      EXPECT_EQ(e.DBGridAsig->ColumnTitle("SESICON"), "Sesiones~Conexi\xF3n");
    });
  }
}

// A connection's grid has its member rows under the marker row, and at
// least one column even when no member cell holds a line.
TEST_F(SessionEditorTest, TheDistributionGridIsSizedForTheConnection) {
  const int rows = Connections[1].Rows;
  const int columns = DistributionGridSize(ConnectedSession, 1).Columns;
  ASSERT_GE(columns, 2);
  EditSession(ConnectedSession, [&](TFormEditarSesion1& e) {
    EXPECT_TRUE(e.DGConex->Visible());
    EXPECT_EQ(e.DGConex->RowCount(), rows + 1);
    EXPECT_EQ(e.DGConex->ColCount(), columns);
    EXPECT_EQ(e.DGConex->RowHeights(0), 3);
  });
  for (int r = 0; r < rows; ++r)
    for (int k = 0; k < Connections[1].Columns; ++k) ConnectionCellAt(1, r, k)->Assignment = NoneId;
  EditSession(ConnectedSession, [&](TFormEditarSesion1& e) { EXPECT_EQ(e.DGConex->ColCount(), 1); });
}

// The "Reasignar a" fields edit only an unplaced session; Cerrar writes
// what they hold.
TEST_F(SessionEditorTest, OnlyAnUnplacedSessionIsReassigned) {
  const int session = ConnectedSession;
  const int teacher = Sessions[session].Teacher;
  const int slot = Sessions[session].Start;
  const int other = teacher == 20 ? 21 : 20;
  const std::string otherText = FieldText(Teachers[other].Abbrev).c_str();
  EditSession(session, [&](TFormEditarSesion1& e) {
    EXPECT_FALSE(e.wwDBLookupComboDlgProfesLib->Enabled());
    e.wwDBLookupComboDlgProfesLib->SetText(otherText);
    e.BCerrar->Click();
  });
  EXPECT_EQ(Sessions[session].ReassignedTeacher, NoneId);
  GoTo(teacher, slot);
  w->MQuitarClick(nullptr);
  ASSERT_EQ(Sessions[session].Start, -1);
  Edit(teacher, slot, [&](TFormEditarSesion1& e) {
    EXPECT_EQ(e.EditedSession, session);
    EXPECT_TRUE(e.wwDBLookupComboDlgProfesLib->Enabled());
    e.wwDBLookupComboDlgProfesLib->SetText(otherText);
    e.BCerrar->Click();
    EXPECT_EQ(e.ModalResult(), mrCancel);
  });
  EXPECT_EQ(Sessions[session].ReassignedTeacher, other);
  CheckTimetable(false);
}

// An unplaced lesson's teacher typed into "Reasignar a" and the editor
// closed by its close box, through real keys in its own modal run: a name
// of nobody is told once and keeps the editor open with the text; the
// name corrected, the close box closes it and the lesson has the teacher,
// as "Cerrar" gives it.
TEST_F(SessionEditorTest, TheCloseBoxWritesTheTypedTeacherAsCerrarDoes) {
  const int session = ConnectedSession;
  const int teacher = Sessions[session].Teacher;
  const int slot = Sessions[session].Start;
  int other = -1;  // a teacher no lesson of the ring has: no question
  for (int t = 0; t < TeacherCount && other < 0; ++t) {
    bool inRing = false;
    ForEachRingMember(session, [&](int m) {
      inRing = inRing || Sessions[m].Teacher == t || Sessions[m].ChosenTeacher == t;
      return true;
    });
    if (!inRing && Teachers[t].Id != NoneId) other = t;
  }
  ASSERT_GE(other, 0);
  const std::string otherText = FieldText(Teachers[other].Abbrev).c_str();
  GoTo(teacher, slot);
  w->MQuitarClick(nullptr);
  ASSERT_EQ(Sessions[session].Start, -1);
  ShowForInput(*main);
  Boxes().clear();
  bool openAfterRefusal = false;
  std::string keptText;
  Application->Scripted = false;
  WhenActive("Editar", [&] {
    TFormEditarSesion1& e = *FormEditarSesion1;
    RealClick(*e.wwDBLookupComboDlgProfesLib->Edit());
    RealType("ZQZQ");
    RealCloseBox(e);
    WhenActive("Atenci\xF3n", [&] {  // the refusal
      RealKey(VK_RETURN);
      WhenActive("Editar", [&] {
        openAfterRefusal = FormEditarSesion1 == &e && e.Visible();
        keptText = e.wwDBLookupComboDlgProfesLib->Text();
        RealClick(*e.wwDBLookupComboDlgProfesLib->Edit());
        RealKey(VK_END);
        for (int i = 0; i < 4; ++i) RealKey(VK_BACK);
        RealType(otherText);
        RealCloseBox(e);
      });
    });
  });
  w->MEditarClick(nullptr);
  ProcessInput();  // a step still waiting fails now, while the test lives
  Application->Scripted = true;
  EXPECT_TRUE(openAfterRefusal);
  EXPECT_EQ(keptText, "ZQZQ");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].Text, "Profesor desconocido");
  EXPECT_EQ(FormEditarSesion1, nullptr);
  EXPECT_EQ(Sessions[session].ReassignedTeacher, other);
  EXPECT_EQ(Sessions[session].Start, -1);
}

TEST_F(SessionEditorTest, CerrarAfterLimpiarAsksForASubject) {
  EditSession(ConnectedSession, [&](TFormEditarSesion1& e) {
    e.BLimpiar->Click();
    EXPECT_EQ(e.labNomAsg->Caption(), "");
    EXPECT_FALSE(e.DBGridAsig->Visible());
    EXPECT_FALSE(e.DGConex->Visible());
    EXPECT_EQ(SelectedSession, ConnectedSession);  // the stored selection stays
    Boxes().clear();
    e.BCerrar->Click();
    EXPECT_TRUE(Shown("Se debe escribir un nombre de asignatura."));
  });
}

// Cerrar chooses a teacher for an unplaced lesson whose teacher is still
// to be chosen.
TEST_F(SessionEditorTest, CerrarChoosesTheTeacherStillToBeChosen) {
  int session = -1;
  for (int i = 0; i <= LastSession && session < 0; ++i)
    if (Sessions[i].Assignment == ChosenTeacherLine && Sessions[i].Start >= 0 && Shows(Sessions[i].Start))
      session = i;
  ASSERT_GE(session, 0);
  ASSERT_EQ(Sessions[session].Teacher, ChooseId);
  const int group = Sessions[session].Group;
  const int slot = Sessions[session].Start;
  w->PageControl->SetActivePage(w->TabGrupo);
  w->PageControlChange(w->PageControl);
  w->FollowEntity(ekGroup, FieldText(Groups[group].Abbrev).c_str());
  ASSERT_TRUE(w->DrawGridGrup->MoveTo(slot / (HourCount * 2) + 1, slot % (HourCount * 2) / 2 + 1));
  w->MQuitarClick(nullptr);
  ASSERT_EQ(Sessions[session].Start, -1);
  Sessions[session].ChosenTeacher = -1;
  Application->OnModalShow = [&](TForm& form) {
    if (auto* e = dynamic_cast<TFormEditarSesion1*>(&form)) {
      EXPECT_EQ(e->EditedSession, session);
      e->BCerrar->Click();
    }
  };
  w->MEditarClick(nullptr);
  EXPECT_LT(Sessions[session].ChosenTeacher, ChooseId);
  EXPECT_GE(Sessions[session].ChosenTeacher, 0);
}

TEST_F(SessionEditorTest, OtraSesionStepsToTheNextUnitOfTheLesson) {
  EditSession(ConnectedSession, [&](TFormEditarSesion1& e) {
    e.BOtraSesion->Click();
    EXPECT_NE(e.EditedSession, ConnectedSession);
    ASSERT_GE(e.EditedSession, 0);
    EXPECT_EQ(Sessions[e.EditedSession].Assignment, Sessions[ConnectedSession].Assignment);
    EXPECT_EQ(SelectedSession, e.EditedSession);
    EXPECT_EQ(e.labdh->Caption(), PositionText(Sessions[e.EditedSession].Start));
  });
}

struct TSearchCase {
  const char* subject;
  bool found;
};

// A search steps one place along the found session's ring; a search from
// nothing that finds nothing leaves nothing edited.
TEST_F(SessionEditorTest, TheSearchStepsAlongTheFoundRingOnly) {
  const std::string subject = FieldText(SubjectNames[Sessions[ConnectedSession].Subject].Abbrev).c_str();
  const std::string group = FieldText(Groups[Sessions[ConnectedSession].Group].Abbrev).c_str();
  const int teacher = Sessions[ConnectedSession].Teacher;
  const TSearchCase cases[] = {{subject.c_str(), true}, {"ZZZ", false}};
  for (const TSearchCase& c : cases) {
    SelectedSession = SelectedFreeText = -1;
    int edited = -2;
    Edit(
        teacher, EmptySlot(teacher),
        [&](TFormEditarSesion1& e) {
          e.BBuscaSesion->Click();
          edited = e.EditedSession;
        },
        [&](TFormBuscarSesion& d) {
          d.wwDBLookupComboDlgNomAsg->SetText(c.subject);
          d.wwDBLookupComboDlgGrupos->SetText(group);
          d.SetModalResult(mrOk);
        });
    if (c.found) {
      int first = 0;  // the line's first session, found first
      while (Sessions[first].Assignment != Sessions[ConnectedSession].Assignment) ++first;
      EXPECT_EQ(edited, Sessions[first].Next);
    } else {
      EXPECT_EQ(edited, -1);
      EXPECT_TRUE(Shown("Asignatura desconocida."));
    }
  }
}

struct TFreeTextCase {
  const char* teacher;  // "" for the cell's own
  bool placed;
  const char* message;
};

// OK writes the free text into the cell, each line at most 25
// characters; a refused target places nothing; the editor closes either way.
TEST_F(SessionEditorTest, OkPlacesTheFreeTextOrRefusesItAndClosesEitherWay) {
  const int teacher = Sessions[ConnectedSession].Teacher;
  const int slot = EmptySlot(teacher);
  const int day = slot / (HourCount * 2), half = slot % (HourCount * 2);
  const std::string longLine = "Guardia de biblioteca y patio";  // 29 characters
  const TFreeTextCase cases[] = {{"ZZZZ", false, "Profesor desconocido"}, {"", true, ""}};
  for (const TFreeTextCase& c : cases) {
    SelectedSession = SelectedFreeText = -1;
    Boxes().clear();
    int result = 0;
    Edit(teacher, slot, [&](TFormEditarSesion1& e) {
      e.wwDBLookupComboDlgTexto[0]->SetText(longLine);
      if (c.teacher[0]) e.wwDBLookupComboDlgProfesTexto->SetText(c.teacher);
      e.BOKTextos->Click();
      result = e.ModalResult();
    });
    EXPECT_EQ(result, mrOk);
    const int placed = FindFreeText(day, half, Teachers, teacher);
    EXPECT_EQ(placed >= 0, c.placed) << c.teacher;
    if (c.placed) {
      EXPECT_EQ(std::string(FieldText(FreeTexts[placed].Lines[0]).c_str()), longLine.substr(0, 25));
      EXPECT_EQ(SelectedFreeText, placed);
    } else {
      EXPECT_TRUE(Shown(c.message));
    }
  }
}

// Picking a line from a field's list leaves what was typed into the
// other fields; a line left is remembered for the lists.
TEST_F(SessionEditorTest, ALinePickedFromTheListKeepsTheOthersTyped) {
  RememberCellText("departamento");
  const int teacher = Sessions[ConnectedSession].Teacher;
  SelectedSession = SelectedFreeText = -1;
  GoTo(teacher, EmptySlot(teacher));
  Application->OnModalShow = [&](TForm& form) {
    if (auto* list = dynamic_cast<TLookupListDialog*>(&form)) {
      list->List->SetItemIndex(list->List->Items().IndexOf("departamento"));
      list->SetModalResult(mrOk);
    }
    auto* e = dynamic_cast<TFormEditarSesion1*>(&form);
    if (!e) return;
    e->wwDBLookupComboDlgTexto[0]->SetText("Guardia");
    e->wwDBLookupComboDlgTexto[2]->SetFocus();
    ASSERT_TRUE(e->wwDBLookupComboDlgTexto[1]->ShowDialog());
    EXPECT_EQ(e->wwDBLookupComboDlgTexto[0]->Text(), "Guardia");
    EXPECT_EQ(e->wwDBLookupComboDlgTexto[1]->Text(), "departamento");
    const std::vector<std::string> remembered = e->wwDBLookupComboDlgTexto[3]->Values();
    EXPECT_NE(std::find(remembered.begin(), remembered.end(), "Guardia"), remembered.end());
  };
  w->MEditarClick(nullptr);
}

TEST_F(SessionEditorTest, EveryFreeTextInUseIsReportedAndNothingIsWritten) {
  for (int i = 0; i < FreeTextCapacity; ++i) {
    FreeTexts[i].Slot = 0;
    FreeTexts[i].Teacher = FreeTexts[i].Group = FreeTexts[i].Room = NoneId;
    std::snprintf(FreeTexts[i].Lines[0], sizeof FreeTexts[i].Lines[0], "%d", i);
  }
  const int teacher = Sessions[ConnectedSession].Teacher;
  SelectedSession = SelectedFreeText = -1;
  Edit(teacher, EmptySlot(teacher), [&](TFormEditarSesion1& e) {
    EXPECT_EQ(SelectedFreeText, -1);
    Boxes().clear();
    e.BOKTextos->Click();
  });
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back().Text, "Se ha alcanzado el l\xEDmite de textos libres disponible (3000)");
  EXPECT_EQ(Boxes().back().Icon(), MB_ICONSTOP);
  EXPECT_EQ(FreeTexts[0].Teacher, NoneId);
}

TEST_F(SessionEditorTest, AyudaOpensTheHelpContents) {
  EditSession(FlexibleSession, [&](TFormEditarSesion1& e) {
    EXPECT_FALSE(e.BDisgregar->Enabled());  // a flexible connection is not split
    e.BAyuda->Click();
  });
  ASSERT_FALSE(Application->HelpCalls.empty());
  EXPECT_EQ(Application->HelpCalls.back().Command, 3);
  EXPECT_EQ(Application->HelpCalls.back().Data, 1064);
}

// How the editor looks, and the colours of its lines: a subject's in its
// cell, the connection's in its number.
TEST_F(SessionEditorTest, Screenshots) {
  EditSession(ConnectedSession, [&](TFormEditarSesion1& e) {
    const std::string path = Screenshots() + "/TFormEditarSesion1.png";
    ASSERT_TRUE(e.SaveScreenshot(path));
    TBitmap shot;
    ASSERT_TRUE(shot.LoadFromFile(path));
    TDBGrid& grid = *e.DBGridAsig;
    const int other = grid.Row() == 1 ? 2 : 1;  // a line that is not current
    const TRect subject = grid.CellRect(1, other);
    const TRect connection = grid.CellRect(10, other);
    const TPoint origin = grid.ClientToScreen({0, 0});
    const TPoint form = e.ClientToScreen({0, 0});
    auto pixel = [&](const TRect& r) {
      return shot.Pixel(origin.X - form.X + r.Right - 3, origin.Y - form.Y + r.Bottom - 3);
    };
    const int line = Sessions[ConnectedSession].Assignment;
    EXPECT_EQ(pixel(subject), SubjectNames[Assignments[line].Subject].BackColor & 0xFFFFFF);
    EXPECT_EQ(pixel(connection), Connections[1].BackColor & 0xFFFFFF);
    // A placed unit of the distribution is its colour alone: no white band
    // nor red line at its top.
    const TPoint units = e.DGConex->ClientToScreen({0, 0});
    const TRect first = e.DGConex->CellRect(0, 1);
    const int member = ConnectionCellAt(1, 0, 0)->Assignment;
    EXPECT_EQ(shot.Pixel(units.X - form.X + first.Left + 2, units.Y - form.Y + first.Top + 1),
              SubjectNames[Assignments[member].Subject].BackColor & 0xFFFFFF);
  });
  const int teacher = Sessions[ConnectedSession].Teacher;
  SelectedSession = SelectedFreeText = -1;
  Edit(teacher, EmptySlot(teacher), [&](TFormEditarSesion1& e) {
    e.wwDBLookupComboDlgTexto[0]->SetText("Reuni\xF3n de");
    e.wwDBLookupComboDlgTexto[1]->SetText("departamento");
    EXPECT_TRUE(e.SaveScreenshot(Screenshots() + "/TFormEditarSesion1-texto.png"));
  });
}

}  // namespace
