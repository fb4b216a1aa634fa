/*
 * Plugs the printouts into the print command by filling the function table PrintEntries, and sets
 * PageSetUpQuestion to the paper dialog. Two entries run a whole printout by themselves; the
 * others make a form through Make, whose PreviewReport does the showing. UnregisterPrinting clears
 * both globals.
 */
#include "printing/register_printing.h"

#include "mainwindow/print_entries.h"
#include "platform/reports/report.h"
#include "printing/form_conex_print.h"
#include "printing/form_horario.h"
#include "printing/form_horarios.h"
#include "printing/form_listas.h"
#include "printing/form_listasb.h"
#include "printing/form_listasc.h"
#include "printing/form_listasd.h"
#include "printing/form_listase.h"
#include "printing/list_frame.h"
#include "storage/structure_listing.h"
#include "printing/paper_fit.h"

namespace {

// Each instance has the same signature, so forms of different classes fit the same kind of entry.
template <class TReportForm>
std::unique_ptr<TPrintForm> Make(TComponent* owner) {
  return std::make_unique<TReportForm>(owner);
}

// The structure listing lives below the windows; this gives it the shape
// the print command runs.
class TStructureListing : public TPrintForm {
 public:
  // The listing gets this form as its owner, and its Tag is copied so that the wrapper gives the
  // same answer as the listing.
  explicit TStructureListing(TComponent* owner) : TPrintForm(owner), listing_(new TFormEstructPr(this)) {
    Tag = listing_->Tag;
  }
  void PreviewReport() override { PreviewWhatFits(*listing_->QR); }

 private:
  TFormEstructPr* listing_;
};

}  // namespace

void RegisterPrinting() {
  PrintEntries.PrintTimetables = PrintTimetables;
  PrintEntries.PrintOverviewTimetables = PrintOverviewTimetables;
  PrintEntries.Listas = Make<TFormListas>;
  PrintEntries.ConexPrint = Make<TFormConexPrint>;
  PrintEntries.Listasb = Make<TFormListasb>;
  PrintEntries.Listasc = Make<TFormListasc>;
  PrintEntries.Listasd = Make<TFormListasd>;
  PrintEntries.ListasE = Make<TFormListasE>;
  PrintEntries.EstructPr = Make<TStructureListing>;
  PageSetUpQuestion = AskPageSetUp;
}

void UnregisterPrinting() {
  PrintEntries = TPrintEntries();
  PageSetUpQuestion = nullptr;
}
