/*
 * Prints the data window's cross table, in which rows and columns are two of the kinds teacher,
 * group and subject and a cell shows the code of the third. The data window holds the kinds, lists
 * and cell values; FormCreate takes the row count from it and lays out the labels, and the band
 * handler reads the rest while printing, so the data window must outlive the report run.
 * QRNeedData moves CurrentRow before BandaDetalleBeforePrint uses it.
 */
#include "printing/form_listasc.h"

#include <cmath>
#include <cstring>

#include "dataentry/marco_datos.h"
#include "kernel/model.h"
#include "platform/reports/report.h"
#include "platform/reports/report_bands.h"
#include "platform/reports/report_items.h"
#include "printing/list_text.h"
#include "printing/report_parts.h"

namespace {

// 'P' means teachers and 'G' groups; any other letter, such as the 'A' in Titles, means subjects.
const std::vector<int>& ListOf(const TCrossTablePage& page, char kind) {
  return kind == 'P' ? page.CrossTeachers : kind == 'G' ? page.CrossGroups : page.CrossSubjects;
}

int CountOf(const TCrossTablePage& page, char kind) {
  const int count = kind == 'P' ? page.CrossTeacherCount : kind == 'G' ? page.CrossGroupCount : page.CrossSubjectCount;
  // The lower of the stored count and the list's size, so an index from 0 up to the result is
  // inside the list.
  return std::min<int>(count, static_cast<int>(ListOf(page, kind).size()));
}

// The abbreviation of entry i of the kind's list; empty outside the model.
std::string AbbrevOf(const TCrossTablePage& page, char kind, int i) {
  const std::vector<int>& list = ListOf(page, kind);
  if (i < 0 || i >= static_cast<int>(list.size()) || list[i] < 0) return "";
  const int id = list[i];
  const char* abbrev = kind == 'P' ? Teachers[id].Abbrev : kind == 'G' ? Groups[id].Abbrev : SubjectNames[id].Abbrev;
  // Takes 7 characters at most and needs no terminator within them.
  return std::string(abbrev, strnlen(abbrev, 7));
}

struct TCrossTitle {
  char Rows, Columns;
  const char* Key;
  const char* Spanish;
};

constexpr TCrossTitle Titles[] = {
    {'P', 'G', "SAsigProfGrup", "Cuadro de asignaturas por profesor y grupo"},
    {'P', 'A', "SGrupProfAsig", "Cuadro de grupos por profesor y asignatura"},
    {'G', 'P', "SAsigGrupProf", "Cuadro de asignaturas por grupo y profesor"},
    {'G', 'A', "SProfGrupAsig", "Cuadro de profesores por grupo y asignatura"},
    {'A', 'P', "SGrupAsigProf", "Cuadro de grupos por asignatura y profesor"},
    {'A', 'G', "SProfAsigGrup", "Cuadro de profesores por asignatura y grupo"},
};

// The code of the kind that is neither rows nor columns; an index outside
// the assignments gives none.
std::string ThirdCode(char rows, char columns, int assignment) {
  if (assignment < 0 || assignment >= AssignmentCount) return "";
  const TAssignmentRec* a = AssignmentAt(assignment);
  if (!a) return "";
  // Rows 'P' with columns 'G' fail both tests and leave the subject; 'G' with 'A' pass the first
  // and give the teacher.
  const char* code = rows != 'P' && columns != 'P'   ? a->TeacherCode
                     : rows != 'G' && columns != 'G' ? a->GroupCode
                                                     : a->SubjectCode;
  return std::string(code, strnlen(code, 5));
}

}  // namespace

TFormListasc::TFormListasc(TComponent* owner) : TListForm(owner) {
  Name = "FormListasc";
  QR->BeforePrint = [this](TComponent* s, bool& p) { QRBeforePrint(s, p); };
  QR->OnNeedData = [this](TComponent* s, bool& m) { QRNeedData(s, m); };
  BandaDetalle->BeforePrint = [this](TComponent* s, bool& p) { BandaDetalleBeforePrint(s, p); };
  FormCreate(this);
}

void TFormListasc::FormCreate(TComponent*) {
  data_ = dynamic_cast<TMarcoDatos*>(MarcoDatos);
  if (!data_) return;
  RowCount = CountOf(*data_, data_->CrossRowKind);
  AskPageSetUpFor(*this, *QR, RowCount > 0);
  if (RowCount == 0) return;
  TakeMeasures();
  // A pair of kinds not in Titles leaves the caption as it was.
  for (const TCrossTitle& t : Titles)
    if (t.Rows == data_->CrossRowKind && t.Columns == data_->CrossColumnKind)
      LabelTitulo->Caption = LookedUp(t.Key, t.Spanish);
  MakeCells();
}

// At most MaxColumns columns; the rest of a longer list is not printed.
void TFormListasc::MakeCells() {
  // Cells are 4 characters wide and the first starts at 5, which leaves a gap after the row
  // header: with CharWidth 7 the header ends at 28 and the columns start at 35, 63, 91.
  const double width = std::round(4 * CharWidth);
  RowHeader = NewRunTimeLabel(this, BandaDetalle, "RowHeader", 0, 2, width, CharHeight);
  columns_ = std::min(CountOf(*data_, data_->CrossColumnKind), MaxColumns);
  double x = std::round(5 * CharWidth);
  for (int c = 0; c < columns_; ++c) {
    TReportLabel* caption = NewRunTimeLabel(this, BandaTitulo, NumberedName("Titulo%d", c + 1), x,
                                            BandaTitulo->Height() - CharHeight - 2, width, CharHeight);
    caption->Caption = AbbrevOf(*data_, data_->CrossColumnKind, c);
    Cells[c] = NewRunTimeLabel(this, BandaDetalle, NumberedName("Celda%d", c + 1), x, 2, width, CharHeight);
    KeepColumn(caption, Cells[c]);
    x += width;
  }
}

void TFormListasc::QRBeforePrint(TComponent*, bool&) { CurrentRow = -1; }

void TFormListasc::QRNeedData(TComponent*, bool& MoreData) {
  // CurrentRow starts from -1, so with RowCount 3 the rows are 0, 1, 2 and the fourth call ends
  // the report.
  MoreData = CurrentRow < RowCount - 1;
  if (MoreData) ++CurrentRow;
}

void TFormListasc::BandaDetalleBeforePrint(TComponent*, bool&) {
  if (!data_) return;
  RowHeader->Caption = AbbrevOf(*data_, data_->CrossRowKind, CurrentRow);
  // CrossCellGet is asked with indices one above those of the lists: the first cell is (1, 1). The
  // labels need no null test, since MakeCells fills Cells without gaps up to columns_.
  for (int i = 0; i < columns_; ++i)
    Cells[i]->Caption =
        ThirdCode(data_->CrossRowKind, data_->CrossColumnKind, data_->CrossCellGet(CurrentRow + 1, i + 1));
}
