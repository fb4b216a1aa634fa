// The table of differences between the import and the export wizard.
#include "exchange/form_asistente.h"

// Each wizard class has its own state object, and the tables below store its address. The two must
// stay separate, or a converter run from one wizard would show up in the other.
TConverterState TFormAsistenteImportarDatos::ConverterState;
TConverterState TFormAsistenteExportar::ConverterState;

namespace {

// The values are positional and must follow the member order of TWizardKind. In the program list,
// waStart and waLunavia rows name an executable, while waClose rows carry nullptr because there is
// none to run.
const TWizardKind ImportWizard{
    "FormAsistenteImportarDatos",
    "Asistente para importar datos",
    "Asistente para importar datos",
    "Antes de efectuar este proceso, es necesario que exporte desde su programa de gestión.",
    731,
    361,
    10048,
    "Cerrar",
    true,
    0,
    "exportar",
    {{"Archivos de intercambio Tesselar", waClose, nullptr},
     {"Archivos de intercambio Tesselar (año 2001 y anteriores)", waClose, nullptr},
     {"Organizador de grupos Tesselar", waClose, nullptr},
     {"Ordano", waClose, nullptr},
     {"Delphos", waStart, "TransMirtalDelphos.exe"},
     {"Gescen", waStart, "TransMirtalValencia.exe"},
     {"IES 2000", waLunavia, "Lunavia.exe"},
     {"Saga", waStart, "TransMirtalSaga.exe"},
     {"Sauce", waStart, "TransMirtalSauce.exe"},
     {"Séneca", waStart, "TransMirtalSeneca.exe"},
     {"Sice", waStart, "TransMirtalSice.exe"},
     {"Rayuela", waStart, "TransMirtalRayuela.exe"},
     {"DAE", waStart, "TransMirtalDAE.exe"},
     {"GestIB Web", waStart, "TransMirtalIB.exe"},
     {"Yedra", waStart, "TransMirtalYedra.exe"}},
    &TFormAsistenteImportarDatos::ConverterState};

// Row positions do not match the import list: Delphos is row 4 there and row 3 here, since the
// group organizer exists only for import. Educa and SGD exist only for export. Rows without a
// converter use waMessage here, where import uses waClose.
const TWizardKind ExportWizard{
    "FormAsistenteExportar",
    "Asistente para exportar",
    "Asistente para exportar ",
    "Después de efectuar este proceso, es necesario que importe desde su programa de gestión.",
    634,
    351,
    10050,
    "&Cerrar",
    false,
    -1,
    "importar",
    {{"Archivos de intercambio Tesselar", waMessage, nullptr},
     {"Archivos de intercambio Tesselar (año 2001 y anteriores)", waMessage, nullptr},
     {"Ordano", waMessage, nullptr},
     {"Delphos", waStart, "TransMirtalDelphos.exe"},
     {"Gescen", waStart, "TransMirtalValencia.exe"},
     {"IES 2000", waLunavia, "Lunavia.exe"},
     {"Saga", waStart, "TransMirtalSaga.exe"},
     {"Sauce", waStart, "TransMirtalSauce.exe"},
     {"Séneca", waStart, "TransMirtalSeneca.exe"},
     {"Sice", waStart, "TransMirtalSice.exe"},
     {"Rayuela", waStart, "TransMirtalRayuela.exe"},
     {"DAE", waStart, "TransMirtalDAE.exe"},
     {"GestIB Web", waStart, "TransMirtalIB.exe"},
     {"Educa", waStart, "TransMirtalEduca.exe"},
     {"Yedra", waStart, "TransMirtalYedra.exe"},
     {"SGD", waMessage, nullptr}},
    &TFormAsistenteExportar::ConverterState};

}  // namespace

// The form passes its table to the shared base class. The table has static storage, so it outlives
// every form built from it.
TFormAsistenteImportarDatos::TFormAsistenteImportarDatos(TComponent* owner) : TFormAsistente(owner, ImportWizard) {}

TFormAsistenteExportar::TFormAsistenteExportar(TComponent* owner) : TFormAsistente(owner, ExportWizard) {}
