// The converter's side of the exchange folder: tables created anew from
// their layout and table objects of the operation's own.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "exchange/tables/exchange_tables.h"
#include "platform/db/table.h"

// The table's .DBF and .MDX deleted where present (unless keepFiles),
// then the table created empty from its layout.
void CreateExchangeTable(const char* name, TExchangeTable layout, bool keepFiles = false);
// A table of the folder, open with exclusive access; closed when it goes.
std::unique_ptr<TTable> OpenExchangeTable(const char* name);
// "C:\MTEMP\<name>" as the program spells paths.
std::string ExchangePath(const std::string& name);

using TFieldValues = std::initializer_list<std::pair<const char*, std::string>>;
// One row appended and posted; texts CP1252, a logical field "T" or "F".
void AppendRow(TTable& table, TFieldValues values);
