/*
 * Holds the fixed texts, table names and rules that set the Yedra converter apart from the Rayuela
 * one, each set as one constant object behind its own function. The values follow the order of the
 * struct's fields, so a field added, removed or moved there needs the same change in both lists.
 */
#include "converter/profile.h"

const TConverterProfile& YedraProfile() {
  // Built on the first call and shared by later ones, so callers may keep the reference.
  static const TConverterProfile profile{
      "TransMirtalYedra",
      "YEDRA.chm",
      "Exportar e importar datos entre Tesselar y Yedra",
      "Transformar datos desde Yedra hacia Tesselar ",
      "Transformar datos desde Tesselar hacia Yedra",
      "TransTesselarYedra para TP10 V-1.2",
      217,
      "NIVELCAN.DBF",
      "ATENCIÓN - NIVELCAN.DBF No encontrado - Reinstale TRANSMIRTALYEDRA",
      TGroupCodeRule::NonBlankShortened,
      TGroupDescriptionRule::NameAndStudy,
      "513",
      4,
      "153",
      "ATENCIÓN - PERIODOS.DBF No encontrado - Importe de nuevo XML de YEDRA.",
      "Yedra",
  };
  return profile;
}

const TConverterProfile& RayuelaProfile() {
  static const TConverterProfile profile{
      "TransMirtalRayuela",
      "RAYUELA.chm",
      "Exportar e importar datos entre Tesselar y Rayuela",
      "Transformar datos desde Rayuela hacia Tesselar ",
      "Transformar datos desde Tesselar hacia Rayuela",
      "TransTesselarRayuela para TP10 V-1.2",
      230,
      "NIVELEX.DBF",
      "ATENCIÓN - NIVELEX.DBF No encontrado - Reinstale TRANSMIRTALRAYUELA",
      TGroupCodeRule::TrimmedWhole,
      TGroupDescriptionRule::StudyOnly,
      "1",
      5,
      "1",
      "ATENCIÓN - PERIODOS.DBF No encontrado - Importe de nuevo XML de RAYUELA.",
      "Rayuela",
  };
  return profile;
}
