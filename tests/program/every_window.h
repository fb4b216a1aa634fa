// Every window of the program built at once on the generated sample school:
// the main window with the data window and the first solution window, and
// each dialog, wizard, editor and docked panel made as its command makes it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dataentry/connection_panel.h"
#include "dataentry/form_buscar.h"
#include "dataentry/form_color.h"
#include "dataentry/form_color_nom_asg.h"
#include "dataentry/form_pref.h"
#include "dataentrytools/form_anadir_entidades.h"
#include "dataentrytools/form_anadir_grupo.h"
#include "dataentrytools/form_asistente.h"
#include "dataentrytools/form_distri_conex.h"
#include "dataentrytools/marco_planti.h"
#include "dataentrytools/register_tools.h"
#include "exchange/form_asistente.h"
#include "exchange/merge_wizard.h"
#include "generation/parameters/form_para_gen.h"
#include "generation/window/form_asistente_generar.h"
#include "generation/window/form_cambios.h"
#include "generation/window/form_conf_gen_av2.h"
#include "generation/window/form_generar.h"
#include "generation/window/form_incidencias.h"
#include "generation/window/form_informe.h"
#include "generation/window/form_intercambiar.h"
#include "generation/window/form_permutar.h"
#include "generation/window/form_ver_cambios.h"
#include "mainwindow/form_acercade.h"
#include "mainwindow/form_conf_imp.h"
#include "mainwindow/form_selec_clip.h"
#include "mainwindow/form_selec_imprimir.h"
#include "mainwindow/language_dialog.h"
#include "mainwindow/printed_words_dialog.h"
#include "mainwindow/state_dialogs.h"
#include "solution/room_choice_dialog.h"
#include "solution/window/form_buscar_sesion.h"
#include "solution/window/form_conf_celda.h"
#include "solution/window/form_editar_sesion.h"
#include "solution/window/form_info_sesion.h"
#include "solution/window/solution_window_fixture.h"

// Fixture that test files take over by alias. It owns the dialogs it makes, while the main, data
// and solution windows stay with the base fixture or its globals.
class EveryWindowTest : public SolutionWindowTest {
 protected:
  // The base fixture runs first, and the template folder is copied with its subfolders into the
  // test's own start folder, so a test works on a copy and not on the source tree. A failed copy
  // throws, which fails the test before its body runs.
  void SetUp() override {
    SolutionWindowTest::SetUp();
    RegisterDataEntryTools();
    std::filesystem::copy(std::string(MIRTAL_SOURCE_DIR) + "/data/plantillas", start.Path() + "/plantillas",
                          std::filesystem::copy_options::recursive);
  }
  // The dialogs were built on the main window, so they are destroyed before the base fixture is
  // torn down. Left to the vector's own destructor, they would outlive TearDown.
  void TearDown() override {
    dialogs_.clear();
    SolutionWindowTest::TearDown();
  }

  // The windows, the main, data and solution windows first.
  std::vector<TForm*> EveryWindow() {
    // The sample is opened before the list is filled, because MarcoDatos and MarcoSoluc are
    // globals read at that moment. Call this once per test: a second call would add a second set
    // of dialogs to dialogs_ and return both sets.
    OpenGeneratedSample();
    std::vector<TForm*> windows{main.get(), MarcoDatos, MarcoSoluc};
    // Making a dialog only constructs it. A test that needs one on the screen shows it itself,
    // with ShowForInput or ShowModal.
    Make<TFormParaGen>();
    Make<TFormGenerar>();
    Make<TFormAsistenteGenerar>();
    Make<TFormConfGenAv2>();
    Make<TFormCambios>();
    Make<TFormVerCambios>();
    Make<TFormInforme>();
    Make<TFormIncidencias>();
    Make<TFormPermutar>();
    Make<TFormIntercambiar>();
    Make<TFormSelecAula>();
    Make<TFormConfCelda>();
    Make<TFormEditarSesion1>();
    Make<TFormInfoSesion>();
    Make<TFormBuscarSesion>();
    Make<TFormSelecClip>();
    Make<TFormSelecImprimir>();
    Make<TFormConfImp>();
    Make<TFormAcercade>();
    Make<TFormEstados>();
    Make<TFormRespaldo>();
    Make<TFormCambioIdioma>();
    Make<TFormCambioIdioma2>();
    Make<TFormAsistenteImportarDatos>();
    Make<TFormAsistenteExportar>();
    Make<TFormAsistenteFundirHorarios>();
    Make<TFormAsistenteEntrarDatos>();
    Make<TFormAnadirProfes>();
    Make<TFormAnadirAulas>();
    Make<TFormAnadirGrupo>();
    Make<TMarcoPlanti>();
    Make<TFormDistriConex>();
    Make<TFormPref>();
    Make<TFormColorNomAsg>();
    Make<TFormColor>();
    Make<TFormBuscar>();
    // The list holds plain pointers to forms that dialogs_ keeps, in the order they were made.
    // They are valid until TearDown.
    for (const auto& dialog : dialogs_) windows.push_back(dialog.get());
    return windows;
  }

 private:
  template <class T>
  void Make() {
    // T must derive from TForm and be constructible from the main window. Its exact type is lost
    // in the vector, so a test gets it back with dynamic_cast.
    dialogs_.push_back(std::make_unique<T>(main.get()));
  }
  std::vector<std::unique_ptr<TForm>> dialogs_;
};
