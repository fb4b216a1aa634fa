/*
 * Holds the language-file keys with their Spanish defaults and refills PrintWords from them.
 */
#include "mainwindow/printed_words.h"

#include "kernel/text_helpers.h"
#include "kernel/text_lookup.h"
#include "storage/settings.h"

const TTextKey DayNameKeys[7] = {{"SLunes", "Lunes"},     {"SMartes", "Martes"}, {"SMiercoles", "Miercoles"},
                                 {"SJueves", "Jueves"},   {"SViernes", "Viernes"}, {"SSabado", "Sabado"},
                                 {"SDomingo", "Domingo"}};

// The order must match PrintWords and WordEdit of the dialog, which use the same index.
const TTextKey PrintedWordKeys[4] = {
    {"SHorario", "Horario"}, {"SProfe", "Profesor"}, {"SGrupo", "Grupo"}, {"SAula", "Aula"}};

void ReloadPrintedWords() {
  // CopyField gets the size of each destination field.
  for (int i = 0; i < 4; ++i)
    CopyField(PrintWords[i], sizeof PrintWords[i], LookupText(PrintedWordKeys[i].Key, PrintedWordKeys[i].Text, nullptr));
}
