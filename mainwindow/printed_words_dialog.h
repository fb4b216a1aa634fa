// The printed words dialog: the words, day names and hour labels printed
// on timetables. The tables edit DayNames and HourLabels in place.
#pragma once

#include "mainwindow/printed_words.h"
#include "platform/forms/cell_table.h"
#include "platform/forms/form.h"
#include "platform/forms/std_controls.h"

class TFormCambioIdioma : public TForm {
 public:
  explicit TFormCambioIdioma(TComponent* owner);

  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
  TEdit* EdHorario;
  TEdit* EdProf;
  TEdit* EdGrup;
  TEdit* EdAula;
  TLabel* Label5;
  TCellTable* OvcTableDias;
  TLabel* Label6;
  TLabel* Label7;
  TLabel* Label8;
  TLabel* Label9;
  TCellTable* OvcTableHoras;
  TButton* BOK;

  void FormCreate(TComponent* Sender);
  void BOKClick(TComponent* Sender);
  void OvcTableDiasGetCellData(TComponent* Sender, int RowNum, int ColNum, TCellData& Data);
  void OvcTableHorasGetCellData(TComponent* Sender, int RowNum, int ColNum, TCellData& Data);

 private:
  TEdit* WordEdit(int i) const;
};
