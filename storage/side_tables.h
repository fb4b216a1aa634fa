// The working tables that a project read feeds: departments and cell texts
// (through ProjectTables()).
#pragma once

// The trimmed department of every teacher in use; a teacher without one
// gets "-". With dashWhenEmpty the table gets a "-" row when it has none.
void EnterTeacherDepartments(bool dashWhenEmpty);
// Every non-empty line of every free text in use.
void EnterFreeTextLines();
