// The session information panel: docked beside the solution windows, it
// shows the session or free text of the cell clicked last and edits them
// without a modal dialog (copy, cut, paste, reassign, split, search; the
// five lines of a free text and its targets). Its bottom strip shows the
// stored selection, its top label the summary of the timetable row.
#pragma once

#include <string>

#include "kernel/model_records.h"
#include "platform/dbcontrols/db_edits.h"
#include "platform/dbcontrols/lookup_combo_dlg.h"
#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/grids.h"
#include "platform/forms/page_control.h"
#include "platform/forms/std_controls.h"
#include "solution/window/session_fields.h"

class TMarcoSoluc;

class TFormInfoSesion : public TForm, public TSessionFields {
 public:
  explicit TFormInfoSesion(TComponent* owner);
  ~TFormInfoSesion() override;

  TPanel* Panel2;
  TLabel* labHoras;
  TPageControl* PageControl;
  TTabSheet* TabSesion;
  TLabel* LConex;
  TLabel* LConFlex;
  TLabel* LDistribucion;
  TLabel* labConex;
  TLabel* labConexFlex;
  TShapeButton* BLimpiar;
  TShapeButton* BBuscaSesion;
  TShapeButton* BDisgregar;
  TShapeButton* BCopiar;
  TShapeButton* BQuitar;
  TShapeButton* BPoner;
  TDrawGrid* DGConex;
  TTabSheet* TabTextoLibre;
  TLabel* LTexto[5];
  TDBLookupCombo* DBLookupComboDlgTexto[5];
  TShapeButton* BCopiarTexto;
  TShapeButton* BQuitarTexto;
  TShapeButton* BPonerTexto;
  TShapeButton* BLimpiarTexto;
  TPanel* Panel3;
  TLabel* LTitSesEditada;
  TLabel* LSesEditada;
  TShapeButton* BEditar;

  // The session the "Sesión" tab shows and edits; -1 none.
  int ShownSession = -1;
  // The clicked cell: the row array of its view, its row, day and half
  // slot of the day.
  TEntityRec* Rows = nullptr;
  int CellRow = 0;
  int CellDay = 0;
  int CellHalf = 0;

  void SetLookupCaptions();
  void ShowSelection();
  void ShowSessionInfo();
  void ShowFreeText();
  void StoreFreeTextLines();
  // What the user typed into "Reasignar a" is written to the session it
  // was typed for, as "Copiar" writes it; false when a text names nobody
  // (the user is told and the text stays for correction).
  bool StorePendingReassignment();
  // Asked before a command: "Reasignar a" as above.
  bool WriteTyped() override { return StorePendingReassignment(); }
  // True, told and with the text kept in its focused field, when a name
  // of nobody is typed for the lesson shown: the panel must not move.
  bool RefuseLeavingLesson();
  void DrawDistributionCell(TCanvas& canvas, int column, int row, TRect rect);

  void BLimpiarClick(TComponent* Sender);
  void BBuscaSesionClick(TComponent* Sender);
  void BDisgregarClick(TComponent* Sender);
  void BCopiarClick(TComponent* Sender);
  void BQuitarClick(TComponent* Sender);
  void BPonerClick(TComponent* Sender);
  void BEditarClick(TComponent* Sender);
  void ReassignChange(TComponent* Sender);
  void DGConexDrawCell(TComponent* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
  void DGConexSelectCell(TComponent* Sender, int ACol, int ARow, bool& CanSelect);
  void BCopiarTextoClick(TComponent* Sender);
  void BQuitarTextoClick(TComponent* Sender);
  void BPonerTextoClick(TComponent* Sender);
  void BLimpiarTextoClick(TComponent* Sender);
  void TextoExit(TComponent* Sender);
  void TextoDropDown(TComponent* Sender);
  void FormDeactivate(TComponent* Sender);

 private:
  // Set while the panel itself writes the "Reasignar a" fields, whose
  // change rule is the user's only.
  bool fillingFields_ = false;
  // The "Reasignar a" fields (teacher, group, room) the user typed or
  // chose in since the panel last filled them.
  bool reassignTyped_[3] = {};
  // The session those fields were typed for.
  int typedSession_ = -1;
  // The texts refused as the lesson was left, and the press that left it:
  // that press may try more than once and is told once; every other press
  // is told.
  std::string refusedOnLeaving_;
  unsigned long refusedAt_ = 0;
  enum class TTypedWrite { Written, Refused, Declined };
  void BuildComponents();
  void BuildSessionTab();
  void BuildFreeTextTab();
  void BuildBottom();
  TShapeButton* MakeButton(TWinControl* parent, const char* name, int left, int top, const char* caption,
                           const char* hint, void (TFormInfoSesion::*handler)(TComponent*));
  void CheckShownReassignment();
  bool ReassignmentTyped() const;
  TReassignmentTexts TypedReassignment() const;
  TTypedWrite WriteTypedReassignment();
  void WriteTyped(int session, const TReassignmentTexts& texts);
  bool RefuseUnknownTyped();
  void ForgetTypedReassignment();
  void ShowPanelSession(int session);
  void FillSessionFields(const TSessionRec& p);
  void EnableSessionButtons();
  void SizeDistributionGrid();
  void PlaceWithNewReassignment(int session);
  void RemoveShownRing(int session);
  std::string FreeTextLine(int line) const;
  int BroughtFreeText();
  static void ReportFreeTextLimit();
};

// FormInfoSesion as the panel; null while there is none.
TFormInfoSesion* SessionPanel();
// The panel, made (owned by the main window) when it does not exist yet.
TFormInfoSesion* MakeSessionPanel();
// True, told, when the panel on show holds a name of nobody typed for its
// lesson: nothing may show it another lesson or change the timetable.
bool SessionPanelKeepsItsLesson();
