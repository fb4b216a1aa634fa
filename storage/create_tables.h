// Deletes and re-creates every working table of the start folder empty,
// remakes the four temp copies (through the exchange folder "\MTEMP") and
// seeds the folder Import, repairing its assignment table when it does not
// open. No table component is reopened. A folder that cannot be made and
// other errors of the database engine reach the caller as EDatabaseError;
// the results of deletions and byte copies are ignored. Needs DataMod.
#pragma once

void CreateTables();
