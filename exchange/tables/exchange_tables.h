// The exchange folder shared with the converter programs: where it lies,
// the hand-shake key of "Tesselar.ini", and the layout of every table in
// it. Both sides create and read the tables from these definitions only.
#pragma once

#include <vector>

class TTable;

// The main program's path of the folder ("\MTEMP" on the current drive)
// and the converters' ("C:\MTEMP"); on this system both are the folder
// MTEMP under the drive root.
inline constexpr const char* ExchangeFolder = "\\MTEMP";
inline constexpr const char* ConverterExchangeFolder = "C:\\MTEMP";

// Integer key of "Tesselar.ini": 0 no result yet, 1 done, -1 failed.
inline constexpr const char* HandshakeSection = "Transformadores";
inline constexpr const char* HandshakeKey = "Transformado";

enum class TExchangeTable {
  AsigNomT, ProfT, AulaT, CursosT, GruposT, AsigT, DiasHorasT, DiasHorasT2, Periodos, Soluc
};

struct TExchangeTableName {
  const char* Name;  // file name without extension, as the converter creates it
  TExchangeTable Table;
};

// Every table of the folder, in the order the converter creates them.
const std::vector<TExchangeTableName>& ExchangeTables();

// Replaces the table's field and index definitions with the layout's.
void DeclareExchangeTable(TTable& table, TExchangeTable layout);
