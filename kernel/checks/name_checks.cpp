// The rules of the subject names.
#include <algorithm>

#include "kernel/checks/checks.h"
#include "kernel/checks/messages.h"
#include "kernel/checks/table_numbering.h"
#include "kernel/lookups.h"
#include "kernel/model.h"
#include "kernel/text_helpers.h"
#include "storage/data_entry_state.h"
#include "storage/data_module.h"

// The numbering has to come before the loop, because CheckSubjectNameLine takes the line of each
// message from SubjectLineMap. The error table's controls stay disabled while the messages are
// added.
void CheckSubjectNames() {
  if (!ChecksEnabled || !DataMod) return;
  TCheckingScope checking;
  NumberRows(DataMod->TablaNomAsg, SubjectLineMap, std::min(SubjectNameCapacity, SubjectLineMapSize));
  DataMod->TablaErrores->DisableControls();
  AddHeading("SErrNomAsig", "EN NOMBRES DE ASIGNATURAS", "NOMASG");
  for (int i = 0; i < std::min(SubjectNameCount, SubjectNameCapacity); ++i) CheckSubjectNameLine(i);
  DataMod->TablaErrores->EnableControls();
}

void CheckSubjectNameLine(int index) {
  if (index < 0 || index >= SubjectNameCapacity) return;
  TSubjectNameRec& s = SubjectNames[index];
  if (s.Id == NoneId) return;
  // Both fields get a terminator in their last byte before TrimRight, which is given no size.
  s.Abbrev[sizeof s.Abbrev - 1] = '\0';
  s.Name[sizeof s.Name - 1] = '\0';
  TrimRight(s.Abbrev);
  TrimRight(s.Name);
  // The map is one-based and AddLineError adds one again, hence the subtraction; a record beyond
  // the map gets -1.
  const int line = index < SubjectLineMapSize ? SubjectLineMap[index] - 1 : -1;
  if (s.Abbrev[0] == '\0')
    AddLineError("SErrSinNomAsig", "Sin abreviatura en línea nº %d", "NOMASG", line, 0);
  if (FindSubjectByAbbrev(s.Abbrev, s.Id) != NoneId)
    AddLineError("SErrAbrevRep", "Abreviatura repetida en nº %d", "NOMASG", line, 0);
  // Read as signed, a byte of 200 becomes -56 and fails the lower bound.
  const signed char weighting = static_cast<signed char>(s.Weighting);
  if (weighting < 1 || weighting > 5)
    AddLineError("SErrPond", "Ponderación errónea en línea nº %d (entre 1 y 5)", "NOMASG", line, 2);
}
