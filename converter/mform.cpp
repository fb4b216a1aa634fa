// The converter window: its start by hand or embedded in a wizard of the
// main program, and the hand-shake it leaves when it closes.
#include "converter/mform.h"

#include <cctype>
#include <charconv>
#include <exception>

#include "converter/xml_records.h"
#include "exchange/tables/exchange_tables.h"
#include "platform/core/message_box.h"
#include "platform/db/table.h"
#include "platform/forms/application.h"
#include "platform/system/files.h"
#include "platform/system/ini_file.h"
#include "platform/system/paths.h"
#include "platform/system/process.h"
#include "platform/text/cp1252.h"
#include "platform/xml/xml_document.h"

namespace {

// The caller's window written in hexadecimal digits of either case; 0
// when the text is not such a number.
unsigned long WindowHandle(const std::string& text) {
  unsigned long handle = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, handle, 16);
  return error == std::errc() && stop == end ? handle : 0;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

class TBusyCursor {
 public:
  TBusyCursor() { Screen->SetCursor(crHourGlass); }
  ~TBusyCursor() { Screen->SetCursor(crDefault); }
};

}  // namespace

TMForm::TMForm(TComponent* owner, TConverterProfile profile, std::vector<std::string> params)
    : TForm(owner), ExecutableFolder(ProgramFolder()), profile_(std::move(profile)), params_(std::move(params)) {
  BuildComponents();
  DoCreate();
}

TMForm::~TMForm() {
  DoDestroy();
  DestroyComponents();
}

void TMForm::FormCreate(TComponent*) {
  ListaCodigos.clear();
  ListaNombres.clear();
  ResultadoProceso = 0;
  if (params_.size() != 2) return;
  SetBorderStyle(bsNone);
  // Where the window cannot sit inside the caller's, it stays in front of it.
  if (const unsigned long parent = WindowHandle(params_[1]); !parent || !EmbedIn(parent)) SetFormStyle(fsStayOnTop);
  ParametrosRecibidos = 2;
}

// The operation runs once the window is on the screen, not inside its showing.
void TMForm::FormShow(TComponent*) {
  if (!Embedded()) return;
  const std::string operation = Lower(params_[0]);
  if (operation == "importar") QueueCall([this] { BImportarClick(this); });
  if (operation == "exportar") QueueCall([this] { BExportarClick(this); });
}

void TMForm::FormClose(TComponent*, TCloseAction&) {
  if (!Embedded()) return;
  TIniFile(ExecutableFolder + "/Tesselar.ini").WriteInteger(HandshakeSection, HandshakeKey, ResultadoProceso);
}

void TMForm::Button1Click(TComponent*) {
  Application->HelpFile = profile_.HelpFile;
  Application->HelpCommand(3, 0);
}

bool TMForm::ChooseXmlFile() {
  if (OpenDialogXML->Execute()) FicheroXML = OpenDialogXML->FileName;
  if (!FicheroXML.empty() && FileExists(FicheroXML)) return true;
  Message("No existe archivo");
  if (Embedded()) {
    ResultadoProceso = -1;
    Close();
  }
  return false;
}

bool TMForm::LoadXml() {
  xml_ = std::make_unique<TXmlDocument>();
  if (!xml_->Load(ResolvePath(FicheroXML))) {
    Message(xml_->LoadError());
    return false;
  }
  if (xml_->SelectSingleNode(DataBlockPath)) return true;
  Message(SourceText("El archivo ") + FicheroXML + SourceText(" no tiene el elemento ") + DataBlockPath + ".");
  return false;
}

bool TMForm::RunSteps(const std::function<void()>& steps) {
  try {
    TBusyCursor busy;
    steps();
    return true;
  } catch (const std::exception& error) {
    Message(error.what());
    return false;
  }
}

void TMForm::Finish(const std::string& note) {
  ResultadoProceso = 1;
  Message("Proceso finalizado" + note);
  if (Embedded()) Close();
}

// Titled as the window reads.
void TMForm::Message(const std::string& text) { Application->MessageBox(SourceText(text), Caption(), MB_OK); }
