// The dBase engine at the size of a large school: builds bench.dbf (10,000
// rows, 5 tags) in the current folder and leaves it there with its index
// file, then times the walks in each order, key searches and posts.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "platform/db/table.h"
#include "platform/text/numbers.h"

namespace {

constexpr int kRows = 10000;
constexpr int kFinds = 10000;
constexpr int kPosts = 1000;

using TClock = std::chrono::steady_clock;

// Converts through a double-valued duration, so fractions of a millisecond survive. The clock is
// steady, so a change of the system time during a run cannot distort a result.
double MillisecondsSince(TClock::time_point start) {
  return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

std::string Abbreviation(int i) { return FormatC("%04X", i); }

// Fields are defined before the tags that name them, and CreateTable comes last because it builds
// from both lists. HORAS is the one descending tag.
void CreateTable(TTable& table) {
  table.SetTableName("bench.dbf");
  table.FieldDefs.Add("N", ftSmallint);
  table.FieldDefs.Add("ABREV", ftString, 4);
  table.FieldDefs.Add("NOMBRE", ftString, 40);
  table.FieldDefs.Add("GRUP", ftString, 4);
  table.FieldDefs.Add("HORAS", ftFloat);
  table.IndexDefs.Add("N", "N");
  table.IndexDefs.Add("ABREV", "ABREV");
  table.IndexDefs.Add("NOMBRE", "NOMBRE");
  table.IndexDefs.Add("HORAS", "HORAS", ixDescending);
  // An expression tag over two four-character fields: rows sort by GRUP first and by ABREV within
  // the same GRUP.
  table.IndexDefs.Add("GRUPABREV", "GRUP+ABREV", ixExpression);
  table.CreateTable();
}

// The table must already be open. ABREV is the row number in hexadecimal, "0000" to "270F", so
// each key is unique and can be sought later; NOMBRE and GRUP repeat, which gives their tags many
// equal keys.
void Fill(TTable& table, std::mt19937& random) {
  for (int i = 0; i < kRows; ++i) {
    table.Append();
    // N falls from 10000 to 1 while the records are appended, so walking by N visits them in the
    // reverse of their record order.
    table.FieldByName("N")->SetAsInteger(kRows - i);
    table.FieldByName("ABREV")->SetAsString(Abbreviation(i));
    table.FieldByName("NOMBRE")->SetAsString("Nombre " + std::to_string(random() % 5000));
    table.FieldByName("GRUP")->SetAsString(Abbreviation(random() % 200));
    table.FieldByName("HORAS")->SetAsFloat((random() % 60) / 2.0);
    table.Post();
  }
}

// count must not be zero. 250 ms over 10000 rows prints as 1000 * 250 / 10000 = 25 us each.
void Report(const char* what, double milliseconds, int count) {
  std::printf("%-34s %9.1f ms  %8.2f us each\n", what, milliseconds, 1000.0 * milliseconds / count);
}

}  // namespace

int main() {
  // A fixed seed gives the same names, groups, hours and sought keys on each run, so timings can
  // be compared.
  std::mt19937 random(2024);
  TTable table;
  CreateTable(table);
  table.Open();
  auto start = TClock::now();
  Fill(table, random);
  Report("append 10000 rows (5 tags)", MillisecondsSince(start), kRows);

  for (const char* tag : {"", "N", "ABREV", "NOMBRE", "HORAS", "GRUPABREV"}) {
    // The order is chosen before the clock starts, so the walk's time leaves out the switch of
    // tag.
    table.SetIndexName(tag);
    start = TClock::now();
    long long sum = 0;
    for (table.First(); !table.Eof(); table.Next()) sum += table.FieldByName("N")->AsInteger();
    const std::string what = std::string("walk in order ") + (*tag ? tag : "(record)");
    Report(what.c_str(), MillisecondsSince(start), kRows);
    // N holds 1 to 10000 once each, so a full walk in whatever order sums to 50005000. A skipped
    // or repeated row shows up here.
    if (sum != static_cast<long long>(kRows) * (kRows + 1) / 2) std::printf("  wrong walk: sum %lld\n", sum);
  }

  table.SetIndexName("ABREV");
  start = TClock::now();
  int found = 0;
  // The sought numbers stay below kRows, so each key exists and each call should add one to found.
  for (int i = 0; i < kFinds; ++i) found += table.FindKey({Abbreviation(random() % kRows)});
  Report("FindKey x10000", MillisecondsSince(start), kFinds);
  if (found != kFinds) std::printf("  only %d of %d keys found\n", found, kFinds);

  const auto sizeBefore = std::filesystem::file_size("bench.dbf");
  start = TClock::now();
  for (int i = 0; i < kPosts; ++i) {
    // FindKey puts the cursor on the row that Edit then changes; its cost is part of the reported
    // time.
    table.FindKey({Abbreviation(random() % kRows)});
    table.Edit();
    table.FieldByName("NOMBRE")->SetAsString("Cambiado " + std::to_string(random() % 5000));
    table.FieldByName("HORAS")->SetAsFloat((random() % 60) / 2.0);
    table.Post();  // the row moves in two of the five orders
  }
  Report("FindKey + edit + post x1000", MillisecondsSince(start), kPosts);
  std::printf("file size %s by the posts\n",
              std::filesystem::file_size("bench.dbf") == sizeBefore ? "unchanged" : "CHANGED");
  return 0;
}
