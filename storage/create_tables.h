// Deletes and re-creates every working table of the start folder empty,
// remakes the four temp copies (through the exchange folder "\MTEMP") and
// seeds the folder Import, repairing its assignment table when it does not
// open. No table component is reopened. A working table that a component
// still holds open stops it before anything is deleted. A folder that
// cannot be made and a table that cannot be made reach the caller as
// EDatabaseError with a Spanish text naming it; the results of deletions
// and byte copies are ignored. Needs DataMod.
#pragma once

void CreateTables();
