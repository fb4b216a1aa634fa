// The converter's side of the exchange folder: tables created anew from
// their layout and table objects of the operation's own.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "exchange/tables/exchange_tables.h"
#include "platform/db/table.h"

// The table's .DBF and .MDX in folder deleted where present, then the
// table created empty from its layout.
void CreateExchangeTable(const char* name, TExchangeTable layout, const std::string& folder = ConverterExchangeFolder);
// A table of the folder, open with exclusive access; closed when it goes.
std::unique_ptr<TTable> OpenExchangeTable(const char* name, const std::string& folder = ConverterExchangeFolder);
// "C:\MTEMP\<name>" as the program spells paths, or name in folder.
std::string ExchangePath(const std::string& name, const std::string& folder = ConverterExchangeFolder);

using TFieldValues = std::initializer_list<std::pair<const char*, std::string>>;
// One row appended and posted; texts CP1252, a logical field "T" or "F".
void AppendRow(TTable& table, TFieldValues values);
