/*
 * Shows the pages of a finished report in a window, one at a time, with buttons to turn pages,
 * zoom, print and save. The button handlers work out a new page index or zoom and go through
 * TReportPreview::ShowPage, which limits the index, passes the page to the view and brings the
 * label and buttons up to date. The view keeps a pointer into pages_, so that list must not change
 * while a page is shown. Printing and saving take the whole list, not just the page on screen.
 */
#include "platform/reports/report_preview.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/backend.h"
#include "platform/forms/component_builder.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/std_controls.h"
#include "platform/reports/report_output.h"
#include "platform/reports/report_render.h"

namespace {
// Must stay in ascending order: the zoom buttons find their place in it by binary search.
constexpr int ZoomSteps[] = {25, 50, 75, 100, 150, 200, 300};
constexpr int PageGap = 10;  // screen pixels around the page
}  // namespace

// The page drawn at the preview's zoom on a grey ground.
class TReportPageView : public TControl {
 public:
  explicit TReportPageView(TComponent* owner) : TControl(owner) {
    TBackend::Attach(this, new THostWidget(this));
    SetColor(clGray);
  }
  // page must not be null. The control takes the size of the zoomed page plus the gap on both
  // sides, rounded up so that no part pixel is cut off: a page 1123 long at 150 % gives 1684.5, so
  // 1685 + 20 = 1705.
  void ShowPage(const TReportPage* page, int zoom) {
    page_ = page;
    zoom_ = zoom;
    const double scale = zoom / 100.0;
    SetBounds(0, 0, static_cast<int>(std::ceil(page->Width * scale)) + 2 * PageGap,
              static_cast<int>(std::ceil(page->Length * scale)) + 2 * PageGap);
    Invalidate();
  }

 protected:
  void Paint(TCanvas& canvas) override {
    QPainter* painter = canvas.Target().painter;
    if (!painter || !page_) return;
    // Filled before the painter is moved and scaled, so the ground covers the whole control in
    // screen pixels.
    painter->fillRect(QRect(0, 0, Width(), Height()), ToQColor(clGray));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Moving before scaling keeps the gap at 10 screen pixels at any zoom; the other way round it
    // would be 20 at 200 %.
    painter->translate(PageGap, PageGap);
    painter->scale(zoom_ / 100.0, zoom_ / 100.0);
    PaintReportPage(*painter, *page_);
    painter->restore();
  }

 private:
  const TReportPage* page_ = nullptr;
  int zoom_ = 100;
};

TReportPreview::TReportPreview(TComponent* owner, const TReportPages& pages, const std::string& title,
                               bool maximized)
    : TForm(owner), pages_(pages), title_(title) {
  // Must come before ShowPage, which uses the view, label and buttons made here.
  BuildComponents();
  if (maximized) SetWindowState(wsMaximized);
  ShowPage(0);
}

void TReportPreview::BuildComponents() {
  Name = "TReportPreview";
  SetCaption(SourceText("Vista previa") + (title_.empty() ? "" : " - " + title_));
  SetBounds(60, 40, 900, 700);
  SetPosition(poScreenCenter);
  auto* bar = MakeControl<TPanel>(this, this, "PanelBotones", 0, 0, 900, 36);
  bar->SetAlign(alTop);
  bar->SetBevelOuter(bvNone);
  BPrimera = MakeControl<TButton>(this, bar, "BPrimera", 6, 5, 34, 26, "|<");
  BAnterior = MakeControl<TButton>(this, bar, "BAnterior", 42, 5, 34, 26, "<");
  LabelPagina = MakeControl<TLabel>(this, bar, "LabelPagina", 84, 11, 110, 16);
  BSiguiente = MakeControl<TButton>(this, bar, "BSiguiente", 198, 5, 34, 26, ">");
  BUltima = MakeControl<TButton>(this, bar, "BUltima", 234, 5, 34, 26, ">|");
  BReducir = MakeControl<TButton>(this, bar, "BReducir", 286, 5, 34, 26, "-");
  BAmpliar = MakeControl<TButton>(this, bar, "BAmpliar", 322, 5, 34, 26, "+");
  BImprimir = MakeControl<TButton>(this, bar, "BImprimir", 376, 5, 80, 26, "Imprimir");
  BGuardar = MakeControl<TButton>(this, bar, "BGuardar", 460, 5, 80, 26, "Guardar");
  BCerrar = MakeModalButton<TButton>(this, bar, "BCerrar", 544, 5, 80, 26, "Cerrar", mrOk);
  BCerrar->Cancel = true;
  PanelPagina = MakeControl<TScrollBox>(this, this, "PanelPagina", 0, 36, 900, 664);
  PanelPagina->SetAlign(alClient);
  PanelPagina->SetColor(clGray);
  view_ = new TReportPageView(this);
  view_->SetParent(PanelPagina);

  BPrimera->OnClick = [this](TComponent* s) { BPrimeraClick(s); };
  BAnterior->OnClick = [this](TComponent* s) { BAnteriorClick(s); };
  BSiguiente->OnClick = [this](TComponent* s) { BSiguienteClick(s); };
  BUltima->OnClick = [this](TComponent* s) { BUltimaClick(s); };
  BReducir->OnClick = [this](TComponent* s) { BReducirClick(s); };
  BAmpliar->OnClick = [this](TComponent* s) { BAmpliarClick(s); };
  BImprimir->OnClick = [this](TComponent* s) { BImprimirClick(s); };
  BGuardar->OnClick = [this](TComponent* s) { BGuardarClick(s); };
  KeyPreview = true;
  OnKeyDown = [this](TComponent* s, int& key, TShiftState shift) { FormKeyDown(s, key, shift); };
}

// The scroll keys move the page whichever button has the focus.
void TReportPreview::FormKeyDown(TComponent*, int& Key, TShiftState Shift) {
  // A zeroed key counts as handled, so the focused button does not act on it too; other keys go on
  // unchanged.
  if (PanelPagina->ScrollKey(Key, Shift)) Key = 0;
}

void TReportPreview::ShowPage(int index) {
  if (pages_.empty()) return;
  // The handlers may pass an index one step outside the list: on the first page, -1 becomes 0. The
  // limits hold only for a list with pages, hence the return above.
  pageIndex_ = std::clamp(index, 0, static_cast<int>(pages_.size()) - 1);
  view_->ShowPage(&pages_[pageIndex_], zoom_);
  LabelPagina->SetCaption(SourceText("Página ") + std::to_string(pageIndex_ + 1) + " / " +
                          std::to_string(pages_.size()));
  BPrimera->SetEnabled(pageIndex_ > 0);
  BAnterior->SetEnabled(pageIndex_ > 0);
  BSiguiente->SetEnabled(pageIndex_ + 1 < static_cast<int>(pages_.size()));
  BUltima->SetEnabled(pageIndex_ + 1 < static_cast<int>(pages_.size()));
}

void TReportPreview::BPrimeraClick(TComponent*) { ShowPage(0); }
void TReportPreview::BAnteriorClick(TComponent*) { ShowPage(pageIndex_ - 1); }
void TReportPreview::BSiguienteClick(TComponent*) { ShowPage(pageIndex_ + 1); }
void TReportPreview::BUltimaClick(TComponent*) { ShowPage(static_cast<int>(pages_.size()) - 1); }

void TReportPreview::BReducirClick(TComponent*) {
  // lower_bound finds the first step not below the zoom, so the one before it is the next smaller:
  // 100 gives 75. At 25 there is none and the zoom stays.
  const int* step = std::lower_bound(std::begin(ZoomSteps), std::end(ZoomSteps), zoom_);
  if (step != std::begin(ZoomSteps)) zoom_ = *(step - 1);
  ShowPage(pageIndex_);
}

void TReportPreview::BAmpliarClick(TComponent*) {
  // upper_bound skips a step equal to the zoom, so 100 gives 150; at 300 the search ends past the
  // list and the zoom stays.
  const int* step = std::upper_bound(std::begin(ZoomSteps), std::end(ZoomSteps), zoom_);
  if (step != std::end(ZoomSteps)) zoom_ = *step;
  ShowPage(pageIndex_);
}

void TReportPreview::BImprimirClick(TComponent*) { PrintPages(pages_, title_); }

void TReportPreview::BGuardarClick(TComponent*) {
  TSaveDialog dialog(nullptr);
  dialog.Title = SourceText("Guardar");
  dialog.Filter = SourceText("Documento PDF (*.pdf)|*.pdf|Valores separados por comas (*.csv)|*.csv|Texto (*.txt)|*.txt");
  dialog.DefaultExt = "pdf";
  if (!dialog.Execute()) return;
  std::string path = dialog.FileName;
  // Looks for a dot in the file name alone, so "/home/a.b/list" still counts as having no
  // extension. Without a slash, npos + 1 wraps to 0 and the whole path is searched.
  if (path.find('.', path.find_last_of('/') + 1) == std::string::npos) {
    // Same order as the entries of Filter, whose index counts from 1: entry 2 gives ".csv".
    // SavePages then picks the format by this extension.
    static const char* extensions[] = {".pdf", ".csv", ".txt"};
    path += extensions[std::clamp(dialog.FilterIndex, 1, 3) - 1];
  }
  SavePages(pages_, path, title_);
}
