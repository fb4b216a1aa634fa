// The main window: two main menus, the tool panels, the panes that host the
// data window, the first solution window and the docked tool windows, and
// the status line. Every menu command is a method here; commands whose
// modules are not built yet do nothing.
#pragma once

#include <memory>
#include <string>

#include "platform/forms/dialogs.h"
#include "platform/forms/extras.h"
#include "platform/forms/form.h"
#include "platform/forms/menus.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/std_controls.h"
#include "storage/autosave.h"

class TDBLocalisation;
class TIniFile;
class TMainKernelWindow;
class TMainStorageWindow;

class TMainForm : public TForm {
 public:
  explicit TMainForm(TComponent* owner);
  ~TMainForm() override;

  // Members kept by the window.
  int SolutionSlotInUse[10] = {};
  TIniFile* LanguageFile = nullptr;
  int FromGenerationWizard = 0;
  // True when the model could be allocated at start.
  bool ModelReady = false;
  TAutosaveClock AutosaveClock;

  void TranslateForm(TWinControl* form);
  // Opens LanguageName's file as LanguageFile, the one LookupText reads.
  void OpenLanguageFile();
  void UpdateCaption();
  // The message-box titles and DayNames from the language file.
  void ReloadCaptionsAndDayNames();
  // GridFont on the data and solution windows' grids.
  void ApplyGridFont();
  void ShowHint(TComponent* Sender);
  // No project open: the start menu, and none of the tool bar's project
  // buttons.
  void ShowStartCommands();
  void AppIdleHandler(TComponent* Sender, bool& Done);
  // The fonts of the six cell layouts: items 0..9 and 10 = OtherFont.
  TFont& CellLayoutFont(int layout, int item);

  // Events of the form.
  void FormCreate(TComponent* Sender);
  void FormActivate(TComponent* Sender);
  void FormClose(TComponent* Sender, TCloseAction& Action);
  void FormDestroy(TComponent* Sender);

  // Commands of the menus and tool buttons.
  void FileNew(TComponent* Sender);
  void FileOpen(TComponent* Sender);
  void MHistClick(TComponent* Sender);
  void MSalvarDatosClick(TComponent* Sender);
  void MSalvarDatosComoClick(TComponent* Sender);
  void MAsistenteEntrarDatos1Click(TComponent* Sender);
  void MAsistenteEntrarDatos2Click(TComponent* Sender);
  // A new guide each call; the main window owns them all.
  void ShowDataEntryGuide();
  void MAsistenteCombinarHorarios1Click(TComponent* Sender);
  void MAsistenteCombinarHorarios2Click(TComponent* Sender);
  void NuevaSolucClick(TComponent* Sender);
  void MSalvarestadoactualClick(TComponent* Sender);
  void MRecuperarEstadosAnterioresClick(TComponent* Sender);
  void FilePrint(TComponent* Sender);
  void MImportardatosClick(TComponent* Sender);
  void FileExit(TComponent* Sender);
  void EditCut(TComponent* Sender);
  void EditCopy(TComponent* Sender);
  void EditPaste(TComponent* Sender);
  void MBorrarClick(TComponent* Sender);
  void MInsertarClick(TComponent* Sender);
  void MSuprimirLineaClick(TComponent* Sender);
  void MRecuperarLineaClick(TComponent* Sender);
  void MFiltroClick(TComponent* Sender);
  void MBuscarClick(TComponent* Sender);
  void MParametrosGeneralesClick(TComponent* Sender);
  void MMarcoDatosClick(TComponent* Sender);
  void MGenerarClick(TComponent* Sender);
  void MAsistenteGenerarClick(TComponent* Sender);
  void MPonerTodasClick(TComponent* Sender);
  void MPonerNoColocadasClick(TComponent* Sender);
  void MPonerEditadaClick(TComponent* Sender);
  void MPonerActualClick(TComponent* Sender);
  void MMoverNoCondicClick(TComponent* Sender);
  void MMoverMarcadasClick(TComponent* Sender);
  void MMoverEditadaClick(TComponent* Sender);
  void MMoverActualClick(TComponent* Sender);
  void MReorganizarSistemaClick(TComponent* Sender);
  void MReorganizarAutomatClick(TComponent* Sender);
  void MMarcoSolucionesClick(TComponent* Sender);
  void MSincroClick(TComponent* Sender);
  void MExportarClick(TComponent* Sender);
  void MFuenteClick(TComponent* Sender);
  void MCopiaSeguridadClick(TComponent* Sender);
  void MCambioIdiomaClick(TComponent* Sender);
  void MCambioTextosImpHorariosClick(TComponent* Sender);
  void MConfigurarplantillas0Click(TComponent* Sender);
  void HelpContents(TComponent* Sender);
  void HelpHowToUse(TComponent* Sender);
  void HelpAbout(TComponent* Sender);
  void LayoutClick(TComponent* Sender);
  void SplitHorMoved(TComponent* Sender);
  void SplitVertMoved(TComponent* Sender);
  void PanelSolEnter(TComponent* Sender);
  void CBSincroClick(TComponent* Sender);
  void OvcFontComboBoxChange(TComponent* Sender);
  void OvcComboSizeFontBoxChange(TComponent* Sender);
  // The solution tool buttons, passed on to the active solution window.
  void SpeedButtonEditarClick(TComponent* Sender);
  void SpeedButtonCopiarClick(TComponent* Sender);
  void SpeedButtonQuitarClick(TComponent* Sender);
  void SpeedButtonPonerClick(TComponent* Sender);
  void SpeedButtonFijarClick(TComponent* Sender);
  void SpeedButtonfijartodoClick(TComponent* Sender);
  void SpeedButtonFijarhorarioClick(TComponent* Sender);
  void SpeedButtonMarcarClick(TComponent* Sender);
  void SpeedButtonMarcartodoClick(TComponent* Sender);
  void SpeedButtonPermutarClick(TComponent* Sender);
  void SpeedButtonIntercambiarClick(TComponent* Sender);
  void ConfigurarceldaClick(TComponent* Sender);
  void SpeedButtonCopiaClipClick(TComponent* Sender);
  void HideFindDialog();
  void RunMergeWizard();
  // The import and export routines of the data exchange: 1 done, 0 failed
  // (also while the exchange has not registered them).
  int ImportardatosGestion();
  int ImportarDatosGestionP10();
  int ImportarDatosGrupos();
  int Exportar();
  int Exportar2();

  // Components.
  TPanel* SpeedBarInicio;
  TPanel* PanelSBAbrir;
  TSpeedButton* SpeedButton4;
  TSpeedButton* SpeedButton8;
  TPanel* PanelSBGuardar;
  TSpeedButton* SpeedButton3;
  TSpeedButton* SpeedButton5;
  TSpeedButton* SpeedButton9;
  TSpeedButton* SBLayout1;
  TSpeedButton* SBLayout2;
  TSpeedButton* SBLayout3;
  TPanel* PanelSBDatos;
  TSpeedButton* SpeedButtonCorta;
  TSpeedButton* SpeedButtonCopia;
  TSpeedButton* SpeedButtonPega;
  TSpeedButton* SpeedButtonBusca;
  TSpeedButton* SpeedButtonFiltro;
  TCheckBox* CBSincro;
  TFontNameCombo* OvcFontComboBox;
  TFontSizeCombo* OvcComboSizeFontBox;
  TPanel* PanelSBSoluc;
  TPanel* PanelInfo;
  TSplitter* SplitVert;
  TPanel* Panel1;
  TPanel* PanelDat;
  TSplitter* SplitHor;
  TPanel* PanelSol;
  TStatusBar* StatusLine;
  TPercentMeter* OvcMeter1;
  TMainMenu* MenuInicio;
  TMainMenu* MenuDatos;
  TMenuItem* MHistoria0;
  TMenuItem* MHistoria;
  TMenuItem* MReorganizarAutomat;
  TMenuItem* MSoluciones;
  TMenuItem* MMarcoSoluciones;
  TMenuItem* MSincro;
  TMenuItem* MExportar;
  TMenuItem* MFiltro;
  TOpenDialog* OpenDialog;
  TSaveDialog* SaveDialog;
  TFontDialog* FontDialog1;
  TDBLocalisation* wwIntl1;  // the data controls' own texts

 private:
  std::unique_ptr<TFont> cellFonts_[6][11];
  std::unique_ptr<TMainKernelWindow> kernelWindow_;
  std::unique_ptr<TMainStorageWindow> storageWindow_;
  void BuildToolBar();
  void BuildToolPanelOpen();
  void BuildToolPanelSave();
  void BuildToolPanelData();
  void BuildToolPanelSolution();
  void BuildPanes();
  void BuildStatusLine();
  void BuildMenuInicio();
  void BuildMenuDatos();
  void BuildDialogs();
  TSpeedButton* NewToolButton(TPanel* panel, const std::string& name, const std::string& hint,
                              TNotifyEvent onClick);
  void EndImportWithoutData();
  void StartUp();
};

extern TMainForm* MainForm;

// The message box of the kernel's services and of the windows: through
// Application, with the active form as owner.
int ShowMessageBox(const char* text, const char* caption, int flags);
