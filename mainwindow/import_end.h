// What "Importar Datos" says when it ends on data that its sessions or
// its week cannot take.
#pragma once

// Names the groups, teachers and rooms with more class hours than the week
// has, and, when the checks found errors (sessionsBuilt false, HasErrors
// set), that the sessions were not made and why; one box, none when all
// is well.
void TellImportEnd(bool sessionsBuilt);
