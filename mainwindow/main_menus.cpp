// The two main menus of the main window: every item with its name,
// caption, shortcut, hint and command.
#include <cstring>

#include "mainwindow/main_form.h"
#include "platform/text/cp1252.h"

namespace {

// A row ties an item's name to a help context number. The link is by text alone, so renaming an
// item in one of the builders below without renaming its row silently drops the item's help page.
struct TItemHelp {
  const char* name;
  int context;
};

// The help page of each item: the window it opens, or its menu's page.
const TItemHelp ItemHelp[] = {
    {"MNuevosdatos0", 1004}, {"MNuevosDatos", 1004}, {"MAbrirDatos0", 1004}, {"MAbrirDatos", 1004},
    {"MHistoria0", 1004}, {"MHistoria", 1004}, {"MSalvarDatos", 1004}, {"MSalvarDatosComo", 1004},
    {"MNuevaSol", 1004}, {"MSalir", 1004}, {"MSalir1", 1004}, {"MAsistentes1", 1004}, {"MAsistentes2", 1004},
    {"MAsistenteEntrarDatos1", 10003}, {"MAsistenteEntrarDatos2", 10003},
    {"MAsistenteCombinarHorarios1", 10004}, {"MAsistenteCombinarHorarios2", 10004},
    {"MSalvarestadoactual", 1014}, {"MRecuperarEstadosAnteriores", 1014},
    {"MImprimir0", 1011}, {"MImprimir", 1011}, {"MImportarDatos0", 10048}, {"MImportarDatos", 10048},
    {"MCortar", 1020}, {"MCopiar", 1020}, {"MPegar", 1020}, {"MBorrar", 1020}, {"MInsertar", 1020},
    {"MSuprimirLinea", 1020}, {"MRecuperarLinea", 1020}, {"MFiltro", 1020}, {"MBuscar", 1027},
    {"MParametrosGenerales", 1031}, {"MMarcoDatos", 1030},
    {"MAsistenteGenerar", 10046}, {"MPoner", 1044}, {"MPonerTodas", 1044}, {"MPonerNoColocadas", 1044},
    {"MPonerEditada", 1044}, {"MPonerActual", 1044}, {"MMover", 1044}, {"MMoverNoCondic", 1044},
    {"MMoverMarcadas", 1044}, {"MMoverEditada", 1044}, {"MMoverActual", 1044},
    {"MReorganizarSistema", 1044}, {"MReorganizarAutomat", 1044},
    {"MMarcoSoluciones", 6001}, {"MSincro", 6001}, {"MExportar", 10050},
    {"MFuente0", 4002}, {"MFuente", 4002}, {"MCopiaSeguridad0", 1075}, {"MCopiaSeguridad", 1075},
    {"MCambioIdioma0", 4006}, {"MCambioIdioma", 4006},
    {"MCambioTextosImpHorarios0", 1075}, {"MCambioTextosImpHorarios", 1075},
    {"MConfigurarplantillas0", 4020}, {"MConfigurarPlantillas", 4020},
    {"MContenidos0", 3333}, {"MContenidos", 3333}, {"MComoUsarAyuda0", 3333}, {"MComoUsar", 3333},
    {"MAcercaDe0", 1077}, {"MAcercaDe", 1077},
};

// Linear search with an exact, case-sensitive comparison, so spelling variants need rows of their
// own: "MNuevosdatos0" and "MNuevosDatos" differ in the case of one letter as well as in the final
// digit. If a name were listed twice, the first row would win.
int ItemHelpContext(const char* name) {
  for (const TItemHelp& help : ItemHelp)
    if (std::strcmp(help.name, name) == 0) return help.context;
  // Names without a row get context 0. That covers the menu headings such as "MEditar" and the
  // numbered history entries such as "MHist01".
  return 0;
}

// Items of a menu in one call each; captions and hints are source text.
struct TMenuBuilder {
  // Passed to NewItem and NewLine with each entry; the builder holds no other state, so a local
  // one per menu is enough.
  TMainForm* form;
  // Adds one entry under parent and returns it, so that the result can serve as the parent of
  // further entries. The default arguments suit a submenu heading, which has no command. As the
  // hint comes last, an item with a hint but no shortcut must pass 0 explicitly, as
  // "MNuevosdatos0" does.
  TMenuItem* Item(TMenuItem* parent, const char* name, const char* caption, TNotifyEvent onClick = {},
                  TShortCut shortCut = 0, const char* hint = "") {
    // Caption and hint go through SourceText because they may hold accented letters, as in "Cambio
    // de textos en impresión de &horarios". The name is passed on unconverted, so the help lookup
    // compares it exactly as written.
    TMenuItem* item = NewItem(form, parent, name, SourceText(caption), std::move(onClick), shortCut,
                              SourceText(hint));
    // NewItem takes no help context, so it is set on the finished item. Each entry made through
    // this builder therefore gets its help number here, and the menu code never mentions one.
    item->HelpContext = ItemHelpContext(name);
    return item;
  }
  void Line(TMenuItem* parent) { NewLine(form, parent); }
};

}  // namespace

// Wraps a member function as a menu command. The lambda captures this, so the macro works only
// inside a member function, and the form must outlive the items holding the command. The handler
// has to accept a TComponent*.
#define CMD(handler) [this](TComponent* s) { handler(s); }

// Builds the shorter menu: files, utilities and help, without the save, edit, data, generation and
// solution entries of MenuDatos. Entries found in both menus mostly share a handler but have
// different names, often by a trailing 0 here, so that each can be found separately, in the help
// table for instance. Call order is display order.
void TMainForm::BuildMenuInicio() {
  MenuInicio = new TMainMenu(this);
  MenuInicio->Name = "MenuInicio";
  TMenuBuilder m{this};
  TMenuItem* root = MenuInicio->Items();
  TMenuItem* files = m.Item(root, "MArchivos0", "&Archivos");
  m.Item(files, "MNuevosdatos0", "&Nuevos datos", CMD(FileNew), 0,
         "Habilita espacio para un nuevo horario.");
  m.Item(files, "MAbrirDatos0", "&Abrir datos...", CMD(FileOpen));
  // Kept in a member because the numbered entries go under it and code outside this function can
  // then reach them; the other items here stay in locals or are not kept.
  MHistoria0 = m.Item(files, "MHistoria0", "Historia");
  // Creates "MHist01" to "MHist05" with the captions "1" to "5". All five run MHistClick, which
  // gets the sender as its argument to tell them apart. The temporary strings last until the end
  // of the call's full expression, so c_str() is valid while Item runs.
  for (int i = 1; i <= 5; ++i)
    m.Item(MHistoria0, ("MHist0" + std::to_string(i)).c_str(), std::to_string(i).c_str(), CMD(MHistClick));
  // The assistants have a separate handler for each menu, ending in 1 here and in 2 in MenuDatos,
  // unlike most commands the menus have in common.
  TMenuItem* wizards = m.Item(files, "MAsistentes1", "Asistentes");
  m.Item(wizards, "MAsistenteEntrarDatos1", "Entrada de datos", CMD(MAsistenteEntrarDatos1Click));
  m.Item(wizards, "MAsistenteCombinarHorarios1", "Combinar horarios",
         CMD(MAsistenteCombinarHorarios1Click));
  m.Line(files);
  m.Item(files, "MImprimir0", "&Imprimir", CMD(FilePrint), 0, "Imprime contenido de ventana actual.");
  m.Line(files);
  m.Item(files, "MImportarDatos0", "Importar Datos", CMD(MImportardatosClick));
  m.Line(files);
  m.Item(files, "MSalir", "Sal&ir", CMD(FileExit), 0, "Salir del programa");
  TMenuItem* tools = m.Item(root, "MUtilidades0", "&Utilidades");
  m.Item(tools, "MFuente0", "&Fuente", CMD(MFuenteClick));
  m.Item(tools, "MCopiaSeguridad0", "Copia de &Seguridad", CMD(MCopiaSeguridadClick));
  m.Item(tools, "MCambioIdioma0", "Cambio de &idioma", CMD(MCambioIdiomaClick));
  m.Item(tools, "MCambioTextosImpHorarios0", "Cambio de textos en impresión de &horarios",
         CMD(MCambioTextosImpHorariosClick));
  m.Item(tools, "MConfigurarplantillas0", "&Configurar plantillas", CMD(MConfigurarplantillas0Click));
  TMenuItem* help = m.Item(root, "MAyuda0", "A&yuda");
  m.Item(help, "MContenidos0", "&Contenidos", CMD(HelpContents));
  m.Item(help, "MComoUsarAyuda0", "Como usar la ayuda", CMD(HelpHowToUse));
  m.Line(help);
  m.Item(help, "MAcercaDe0", "&Acerca de...", CMD(HelpAbout));
}

// Builds the full menu. Items whose state is set here or that other code may need later are stored
// in members: MHistoria, MFiltro, MReorganizarAutomat, MSoluciones, MMarcoSoluciones, MSincro and
// MExportar. Calling it again would make a second menu and repoint these members to its items.
void TMainForm::BuildMenuDatos() {
  MenuDatos = new TMainMenu(this);
  MenuDatos->Name = "MenuDatos";
  TMenuBuilder m{this};
  TMenuItem* root = MenuDatos->Items();
  TMenuItem* files = m.Item(root, "MArchivos", "&Archivos");
  m.Item(files, "MNuevosDatos", "&Nuevos datos", CMD(FileNew), 0,
         "Habilita espacio para un nuevo horario.");
  m.Item(files, "MAbrirDatos", "&Abrir datos...", CMD(FileOpen));
  MHistoria = m.Item(files, "MHistoria", "Historia");
  // Names run from "MHist1" to "MHist5", without the 0 used in MenuInicio, so the two history
  // lists never share a name although they share MHistClick.
  for (int i = 1; i <= 5; ++i)
    m.Item(MHistoria, ("MHist" + std::to_string(i)).c_str(), std::to_string(i).c_str(), CMD(MHistClick));
  m.Item(files, "MSalvarDatos", "&Salvar datos", CMD(MSalvarDatosClick));
  m.Item(files, "MSalvarDatosComo", "Salvar datos &como...", CMD(MSalvarDatosComoClick));
  TMenuItem* wizards = m.Item(files, "MAsistentes2", "Asistentes");
  m.Item(wizards, "MAsistenteEntrarDatos2", "Entrada de datos", CMD(MAsistenteEntrarDatos2Click));
  m.Item(wizards, "MAsistenteCombinarHorarios2", "Combinar horarios",
         CMD(MAsistenteCombinarHorarios2Click));
  m.Line(files);
  m.Item(files, "MNuevaSol", "N&ueva Solución", CMD(NuevaSolucClick));
  m.Line(files);
  m.Item(files, "MSalvarestadoactual", "Salvar &estado actual", CMD(MSalvarestadoactualClick));
  m.Item(files, "MRecuperarEstadosAnteriores", "Recuperar es&tados anteriores",
         CMD(MRecuperarEstadosAnterioresClick));
  m.Line(files);
  m.Item(files, "MImprimir", "&Imprimir", CMD(FilePrint), 0, "Imprime contenido de ventana actual.");
  m.Line(files);
  m.Item(files, "MImportarDatos", "Importar Datos", CMD(MImportardatosClick));
  m.Line(files);
  m.Item(files, "MSalir1", "Sal&ir", CMD(FileExit), 0, "Salir del programa");

  TMenuItem* edit = m.Item(root, "MEditar", "&Editar");
  // Letter shortcuts are given as capital letters, which match the Windows virtual key codes.
  m.Item(edit, "MCortar", "Cor&tar", CMD(EditCut), ShortCut('X', ssCtrl));
  m.Item(edit, "MCopiar", "&Copiar", CMD(EditCopy), ShortCut('C', ssCtrl));
  m.Item(edit, "MPegar", "&Pegar", CMD(EditPaste), ShortCut('V', ssCtrl));
  // Needs Ctrl, so a plain Delete is not claimed by the menu and stays available for editing text.
  m.Item(edit, "MBorrar", "&Borrar", CMD(MBorrarClick), ShortCut(VK_DELETE, ssCtrl));
  // The 0 means no modifier: Insert alone triggers the command.
  m.Item(edit, "MInsertar", "&Inserta línea", CMD(MInsertarClick), ShortCut(VK_INSERT, 0));
  m.Item(edit, "MSuprimirLinea", "&Suprimir línea", CMD(MSuprimirLineaClick), ShortCut('S', ssCtrl));
  m.Item(edit, "MRecuperarLinea", "&Recuperar línea", CMD(MRecuperarLineaClick), ShortCut('R', ssCtrl));
  MFiltro = m.Item(edit, "MFiltro", "&Filtro", CMD(MFiltroClick), ShortCut('F', ssCtrl));
  // Ctrl+U, since Ctrl+F already belongs to the filter above.
  m.Item(edit, "MBuscar", "B&uscar", CMD(MBuscarClick), ShortCut('U', ssCtrl));

  TMenuItem* data = m.Item(root, "MDatos", "&Datos");
  m.Item(data, "MParametrosGenerales", "&Parámetros generales", CMD(MParametrosGeneralesClick));
  m.Item(data, "MMarcoDatos", "&Datos", CMD(MMarcoDatosClick));

  // The one top-level entry with a command of its own besides its children; the other headings are
  // created without a handler.
  TMenuItem* generate = m.Item(root, "MGenerar", "&Generar", CMD(MGenerarClick));
  m.Item(generate, "MAsistenteGenerar", "Asistente", CMD(MAsistenteGenerarClick));
  TMenuItem* place = m.Item(generate, "MPoner", "&Poner");
  m.Item(place, "MPonerTodas", "&Todas las sesiones", CMD(MPonerTodasClick));
  m.Item(place, "MPonerNoColocadas", "Sesiones &no colocadas", CMD(MPonerNoColocadasClick));
  m.Item(place, "MPonerEditada", "Sesión &editada", CMD(MPonerEditadaClick));
  m.Item(place, "MPonerActual", "Sesión &actual (de lista de no colocadas)", CMD(MPonerActualClick));
  TMenuItem* move = m.Item(generate, "MMover", "&Mover");
  m.Item(move, "MMoverNoCondic", "Sesiones que no cumplen las &condiciones", CMD(MMoverNoCondicClick));
  m.Item(move, "MMoverMarcadas", "Sesiones &marcadas", CMD(MMoverMarcadasClick));
  m.Item(move, "MMoverEditada", "Sesión &editada", CMD(MMoverEditadaClick));
  m.Item(move, "MMoverActual", "Sesión &actual", CMD(MMoverActualClick));
  m.Item(generate, "MReorganizarSistema", "&Reorganizar sistema", CMD(MReorganizarSistemaClick));
  MReorganizarAutomat = m.Item(generate, "MReorganizarAutomat", "&Reorganizar automáticamente",
                               CMD(MReorganizarAutomatClick));
  // Runs after the last child is added, because Count() covers just what exists by now. It reaches
  // the five direct children, from the assistant to the automatic reorganization, but not the
  // entries inside "MPoner" and "MMover". An item added to this submenu below the loop would keep
  // its default group.
  for (int i = 0; i < generate->Count(); ++i) generate->Items(i)->GroupIndex = 1;

  MSoluciones = m.Item(root, "MSoluciones", "&Soluciones");
  MMarcoSoluciones = m.Item(MSoluciones, "MMarcoSoluciones", "Nuevo marco de &Soluciones",
                            CMD(MMarcoSolucionesClick));
  // Starts disabled, as does MExportar below; whoever makes the command usable has to enable it
  // through the member.
  MMarcoSoluciones->SetEnabled(false);
  MSincro = m.Item(MSoluciones, "MSincro", "Sincronizar Datos y Soluciones", CMD(MSincroClick));
  // Synchronization starts checked, so code that reads or toggles this mark begins from the on
  // state.
  MSincro->SetChecked(true);
  m.Line(MSoluciones);
  MExportar = m.Item(MSoluciones, "MExportar", "&Exportar", CMD(MExportarClick));
  MExportar->SetEnabled(false);

  TMenuItem* tools = m.Item(root, "MUtilidades", "&Utilidades");
  m.Item(tools, "MFuente", "&Fuente", CMD(MFuenteClick));
  m.Item(tools, "MCopiaSeguridad", "&Copia de Seguridad", CMD(MCopiaSeguridadClick));
  m.Item(tools, "MCambioIdioma", "Cambio de &idioma", CMD(MCambioIdiomaClick));
  m.Item(tools, "MCambioTextosImpHorarios", "Cambio de textos en impresión de &horarios",
         CMD(MCambioTextosImpHorariosClick));
  m.Item(tools, "MConfigurarPlantillas", "Configurar &plantillas", CMD(MConfigurarplantillas0Click));
  TMenuItem* help = m.Item(root, "MAyuda", "A&yuda");
  m.Item(help, "MContenidos", "&Contenidos", CMD(HelpContents));
  m.Item(help, "MComoUsar", "&Como usar la ayuda", CMD(HelpHowToUse));
  m.Line(help);
  m.Item(help, "MAcercaDe", "&Acerca de...", CMD(HelpAbout));
}
