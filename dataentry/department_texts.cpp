// The departments page's texts in the current language: the titles of the
// line grid and of the teacher list, the teacher editor's caption.
#include <string>
#include <utility>
#include <vector>

#include "dataentry/marco_datos.h"
#include "kernel/text_lookup.h"

namespace {

std::string Say(const char* key, const char* spanish) { return LookupText(key, spanish, nullptr); }

}  // namespace

void TMarcoDatos::TranslateDepartmentPage() {
  TDBGrid* grid = DBGridAsigDepart;
  std::vector<std::pair<std::string, std::string>> titles = {
      {"N", Say("SNum", "Nº")},
      {"ASIG", Say("SAsig", "Asig.")},
      {"NHORAS", Say("SNHor", "Nº~Hor")},
      {"SESI", Say("SSesiones", "Sesiones")},
      {"TIPO", Say("STipo", "Tipo")},
      {"NIVEL", Say("SNivel", "Nivel")},
      {"CURSO", Say("SCurso", "Curso")},
      {"MARCA", Say("SActiva", "Act~iva")},
      {"NGRUPOS", Say("SNumGrup", "Num~grupos")},
      {"GRUPOS", Say("SGruposSepComas", "Grupos~(separados por comas)")},
      {"PROFINDET", Say("SProfIndet", "Prof~indet")},
  };
  // Each group of teacher columns keeps its number above them.
  const std::string teacher = Say("SProf", "Prof.");
  const std::string groups = Say("SGrupos", "Grupos");
  for (int k = 1; k <= 10; ++k) {
    titles.push_back({"PR" + std::to_string(k), std::to_string(k) + "~" + teacher});
    titles.push_back({"GR" + std::to_string(k), "~" + groups});
  }
  grid->SetColumnTitles(titles);
  DBGridProfesDepart->SetColumnTitle("NOMBRE", Say("SProfe", "Profesor"));
  wwDBLookupComboDlgProfes3->SearchDialogCaption = Say("SListaProf", "Lista de profesores");
}
