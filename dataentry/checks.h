// The checks the data window runs on its tables. Until the checks module
// is built they find nothing: each is a stand-in that leaves the error
// list and its flags as they are.
#pragma once

void CheckSubjectNames();
// kind "Prof", "Grup" or "Aula"; line -1 checks every row.
void CheckEntities(const char* kind, int line);
void CheckAssignments();
void CheckTeacherAssignments();
