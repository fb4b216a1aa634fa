/*
 * Fills the factories and routine pointers through which the main window reaches the data
 * exchange, so RegisterExchange must run before any of them is called.
 */
#include "exchange/register_exchange.h"

#include <memory>

#include "exchange/exchange_export.h"
#include "exchange/exchange_import.h"
#include "exchange/form_asistente.h"
#include "mainwindow/wizard_entries.h"

void RegisterExchange() {
  // Nothing is built here: each call of a factory makes a new wizard.
  ImportWizardFactory = [](TComponent* owner) { return std::make_unique<TFormAsistenteImportarDatos>(owner); };
  ExportWizardFactory = [](TComponent* owner) { return std::make_unique<TFormAsistenteExportar>(owner); };
  ExchangeRoutines.ImportardatosGestion = ImportardatosGestion;
  ExchangeRoutines.ImportarDatosGestionP10 = ImportarDatosGestionP10;
  ExchangeRoutines.ImportarDatosGrupos = ImportarDatosGrupos;
  ExchangeRoutines.Exportar = Exportar;
  ExchangeRoutines.Exportar2 = Exportar2;
}
