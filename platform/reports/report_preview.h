// The modal preview of a report's pages: the page in an area that fills
// the window and scrolls (scroll bars, wheel, arrows, PageUp, PageDown);
// zoom, first, prior, next and last page, "Imprimir" (print dialog and
// printer), "Guardar" (save dialog: PDF, CSV or text) and "Cerrar".
#pragma once

#include <string>

#include "platform/forms/form.h"
#include "platform/reports/page_model.h"

class TButton;
class TLabel;
class TScrollBox;
class TReportPageView;

class TReportPreview : public TForm {
 public:
  TReportPreview(TComponent* owner, const TReportPages& pages, const std::string& title, bool maximized);

  int PageIndex() const { return pageIndex_; }  // from 0
  int ZoomPercent() const { return zoom_; }

  TButton* BPrimera;
  TButton* BAnterior;
  TButton* BSiguiente;
  TButton* BUltima;
  TButton* BReducir;
  TButton* BAmpliar;
  TLabel* LabelPagina;
  TButton* BImprimir;
  TButton* BGuardar;
  TButton* BCerrar;
  TScrollBox* PanelPagina;

  void BPrimeraClick(TComponent* Sender);
  void BAnteriorClick(TComponent* Sender);
  void BSiguienteClick(TComponent* Sender);
  void BUltimaClick(TComponent* Sender);
  void BReducirClick(TComponent* Sender);
  void BAmpliarClick(TComponent* Sender);
  void BImprimirClick(TComponent* Sender);
  void BGuardarClick(TComponent* Sender);
  void FormKeyDown(TComponent* Sender, int& Key, TShiftState Shift);

 private:
  const TReportPages& pages_;
  std::string title_;
  int pageIndex_ = 0;
  int zoom_ = 100;
  TReportPageView* view_ = nullptr;
  void BuildComponents();
  void ShowPage(int index);
};
