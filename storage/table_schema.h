// The layouts of the working tables of the start folder, of the Import
// folder's assignment table and of the curriculum templates: fields in
// file order, then the index tags in the order they are declared.
#pragma once

#include <string>
#include <vector>

class TTable;

enum class TSchema {
  NomAsg, Asig, Prof, Grup, Aula, Conex, Errores, AsigProf, Soluc, SessionList, InfoProf,
  ProfDisp, TextoCel, Depart, AsigDepart, Inciden, ImportAsig, NomAsgPl, NivCurPl, AsigCurPl
};

// Replaces the table's field and index definitions with the layout's.
void DeclareSchema(TTable& table, TSchema schema);

// A working table of the start folder: its file name (without extension,
// spelled as the program creates it) and its layout.
struct TWorkingTable {
  const char* Name;
  TSchema Schema;
};
// Every working table, in the order CreateTables makes them.
const std::vector<TWorkingTable>& WorkingTables();
