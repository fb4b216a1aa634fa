#include "platform/dbcontrols/db_localisation.h"

#include "platform/text/cp1252.h"

namespace {

TDBLocalisation* connected = nullptr;

}  // namespace

TDBLocalisation::~TDBLocalisation() { SetConnected(false); }

std::string TDBLocalisation::Text(TDBString which) const {
  auto it = texts_.find(which);
  return it == texts_.end() || it->second.empty() ? DefaultDBText(which) : it->second;
}

void TDBLocalisation::SetConnected(bool on) {
  if (on)
    connected = this;
  else if (connected == this)
    connected = nullptr;
}

bool TDBLocalisation::Connected() const { return connected == this; }

std::string DBText(TDBString which) { return connected ? connected->Text(which) : DefaultDBText(which); }

std::string DefaultDBText(TDBString which) {
  const char* text = "";
  switch (which) {
    case TDBString::SearchBy: text = "Buscar &por"; break;
    case TDBString::SearchCharacters: text = "&Buscar caracteres"; break;
    case TDBString::AllFields: text = "&Todos"; break;
    case TDBString::SearchedFields: text = "&Buscados"; break;
    case TDBString::FieldOrder: text = "Orden de los campos"; break;
    case TDBString::Alphabetic: text = "&Alfabético"; break;
    case TDBString::Logical: text = "&Lógico"; break;
    case TDBString::FieldValue: text = "&Valor del campo"; break;
    case TDBString::SearchType: text = "Tipo de Búsqueda"; break;
    case TDBString::MatchExact: text = "coincidencia &Exacta"; break;
    case TDBString::MatchStart: text = "&Parcial al comienzo"; break;
    case TDBString::MatchAnywhere: text = "Parcial &cualquier lugar"; break;
    case TDBString::CaseSensitive: text = "Sensible mayúsculas"; break;
    case TDBString::ByValue: text = "por &Valor"; break;
    case TDBString::ByRange: text = "por &Rango"; break;
    case TDBString::RangeStart: text = "&Comienzo del intervalo"; break;
    case TDBString::RangeEnd: text = "&Final del intervalo"; break;
    case TDBString::ViewSummary: text = "Ver resumen"; break;
    case TDBString::NewSearch: text = "Otra búsqueda"; break;
    case TDBString::ClearValue: text = "Limpiar"; break;
    case TDBString::ClearRange: text = "Vaciar"; break;
    case TDBString::DeleteRecord: text = "¿Borrar registro actual?"; break;
    case TDBString::NoCriteria: text = "No ha seleccionado ningún criterio de búsqueda"; break;
    case TDBString::NoMatch: text = "No se han encontrado coincidencias"; break;
    case TDBString::NoMoreMatches: text = "No se han encontrado más coincidencias"; break;
  }
  return Utf8ToCp1252(text);
}
