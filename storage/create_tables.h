// Deletes and re-creates every working table of the start folder empty,
// remakes the four temp copies (through the exchange folder "\MTEMP") and
// seeds the folder Import. No table component is reopened. Errors of the
// database engine reach the caller; the results of deletions and byte
// copies are ignored. Needs DataMod.
#pragma once

void CreateTables();
