// The file as other dBase readers see it, and files other programs wrote.
#include <filesystem>

#include "db_fixture.h"
#include "platform/db/dbf_format.h"

namespace {

// Reads the row count, four bytes from offset 4 with the lowest first. The casts stop a byte of
// 0x80 or more from being sign-extended where char is signed.
std::uint32_t HeaderCount(const std::string& bytes) {
  return static_cast<unsigned char>(bytes[4]) | static_cast<unsigned char>(bytes[5]) << 8 |
         static_cast<unsigned char>(bytes[6]) << 16 | static_cast<unsigned char>(bytes[7]) << 24;
}

// Reads a two-byte number, lowest byte first: bytes 0x37 0x00 give 55.
unsigned Word(const std::string& bytes, int at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

// From the source folder: __FILE__ may be relative to the build folder.
std::string FixturePath(const std::string& name) {
  return (std::filesystem::path(MIRTAL_SOURCE_DIR) / "tests/platform/db/fixtures" / name).string();
}

class DbfFormatTest : public DbTest {
 protected:
  // Leaves a closed table without rows. The layout test counts on this order of fields and on
  // their widths.
  void MakeAllTypes() {
    auto table = NewTable("types.dbf");
    table->FieldDefs.Add("TEXTO", ftString, 8);
    table->FieldDefs.Add("S", ftSmallint);
    table->FieldDefs.Add("I", ftInteger);
    table->FieldDefs.Add("F", ftFloat);
    table->FieldDefs.Add("L", ftBoolean);
    table->FieldDefs.Add("D", ftDate);
    table->CreateTable();
  }
};

TEST_F(DbfFormatTest, EveryTypeSurvivesARoundTripThroughTheFile) {
  MakeAllTypes();
  {
    auto table = OpenTable("types.dbf");
    table->Append();
    // The literal is split because a hex escape takes in every hex digit after it, and the "a" of
    // "and" is one.
    table->FieldByName("TEXTO")->SetAsString("\xD1" "and\xFA \xBD");
    // The lowest small integer takes six characters with its sign, the full width of the column.
    table->FieldByName("S")->SetAsInteger(-32768);
    table->FieldByName("I")->SetAsInteger(2147483647);
    table->FieldByName("F")->SetAsFloat(-1234.125);
    table->FieldByName("L")->SetAsBoolean(true);
    table->FieldByName("D")->SetAsString("2024-02-29");
    table->Post();
    table->Append();  // a row of nulls
    table->FieldByName("TEXTO")->SetAsString("");
    table->Post();
  }
  // The first cursor is gone by now, so values and field types are read through a newly opened
  // table.
  auto table = OpenTable("types.dbf");
  EXPECT_EQ(table->FieldByName("TEXTO")->AsString(), "\xD1" "and\xFA \xBD");
  EXPECT_EQ(table->FieldByName("S")->AsInteger(), -32768);
  EXPECT_EQ(table->FieldByName("I")->AsInteger(), 2147483647);
  EXPECT_DOUBLE_EQ(table->FieldByName("F")->AsFloat(), -1234.125);
  EXPECT_TRUE(table->FieldByName("L")->AsBoolean());
  EXPECT_EQ(table->FieldByName("D")->AsString(), "2024-02-29");
  const TFieldType types[] = {ftString, ftSmallint, ftInteger, ftFloat, ftBoolean, ftDate};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(table->Fields(i)->DataType(), types[i]) << i;
  table->Next();
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(table->Fields(i)->IsNull()) << i;
}

TEST_F(DbfFormatTest, HeaderDescriptorsAndRecordsFollowTheDbaseLayout) {
  MakeAllTypes();
  {
    auto table = OpenTable("types.dbf");
    table->Append();
    table->FieldByName("TEXTO")->SetAsString("AB");
    table->FieldByName("S")->SetAsInteger(12);
    table->Post();
  }
  const std::string bytes = folder.Read("types.dbf");
  EXPECT_EQ(bytes[0], 0x03);
  EXPECT_EQ(HeaderCount(bytes), 1u);
  const unsigned headerLength = Word(bytes, 8), recordLength = Word(bytes, 10);
  // A 32-byte header, six descriptors of 32 bytes and one terminator byte: 225.
  EXPECT_EQ(headerLength, 32u + 6 * 32 + 1);
  // One byte for the deletion mark, then the widths of the six fields in order: 55 in all.
  EXPECT_EQ(recordLength, 1u + 8 + 6 + 11 + 20 + 1 + 8);
  EXPECT_EQ(bytes[headerLength - 1], 0x0D);
  // The explicit length keeps the closing zero byte in the comparison; without it the string would
  // end at "TEXTO".
  EXPECT_EQ(bytes.substr(32, 6), std::string("TEXTO\0", 6));
  EXPECT_EQ(bytes[32 + 11], 'C');
  // The second descriptor, that of S, starts at 32 + 32 = 64. Its type is at offset 11 and its
  // width at offset 16.
  EXPECT_EQ(bytes[64 + 11], 'N');
  EXPECT_EQ(bytes[64 + 16], 6);
  // A blank deletion mark, "AB" padded to 8 on the right, then 12 padded to 6 on the left: 1 + 8 +
  // 6 = 15 characters.
  EXPECT_EQ(bytes.substr(headerLength, 15), " AB          12");
  EXPECT_EQ(bytes.size(), headerLength + recordLength + 1);
  EXPECT_EQ(bytes.back(), 0x1A);
}

TEST_F(DbfFormatTest, ReadsAFileWrittenByAnotherProgram) {
  // Works on a copy, so that opening the table cannot touch the fixture.
  std::filesystem::copy_file(FixturePath("foreign.dbf"), folder / "foreign.dbf");
  auto table = OpenTable("FOREIGN");  // no extension, another case
  EXPECT_EQ(table->RecordCount(), 2);  // the deleted row is skipped
  EXPECT_EQ(table->FieldByName("NOMBRE")->AsString(), "\xD1" "and\xFA \xBD");
  EXPECT_EQ(table->FieldByName("CANTIDAD")->AsString(), "12");
  EXPECT_DOUBLE_EQ(table->FieldByName("PRECIO")->AsFloat(), 3.5);
  EXPECT_TRUE(table->FieldByName("ACTIVO")->AsBoolean());
  EXPECT_EQ(table->FieldByName("ALTA")->AsString(), "2024-09-02");
  EXPECT_EQ(table->FieldByName("NOTAS")->DataType(), ftUnknown);  // a memo: kept, not interpreted
  table->Next();
  EXPECT_EQ(table->FieldByName("NOMBRE")->AsString(), "final");
  EXPECT_EQ(table->FieldByName("CANTIDAD")->AsInteger(), -40);
  EXPECT_DOUBLE_EQ(table->FieldByName("PRECIO")->AsFloat(), -1234.5);
  EXPECT_TRUE(table->FieldByName("ACTIVO")->IsNull());
  EXPECT_TRUE(table->FieldByName("ALTA")->IsNull());
}

TEST_F(DbfFormatTest, AHeaderWithAWrongCountIsReadByTheFileLength) {
  MakeNames("names.dbf", {{"A", 1, ""}, {"B", 2, ""}, {"C", 3, ""}});
  std::string bytes = folder.Read("names.dbf");
  for (const std::uint32_t claimed : {1u, 99u}) {
    // Both counts fit in the lowest byte, and the other three are already zero for a table of
    // three rows. One claim is too low and one too high.
    bytes[4] = static_cast<char>(claimed);
    folder.Write("names.dbf", bytes);
    EXPECT_EQ(OpenTable("names.dbf")->RecordCount(), 3) << claimed;
  }
  // Five bytes off the end take the end-of-file mark and the last four bytes of row C. The header
  // still claims 99 rows.
  folder.Write("names.dbf", bytes.substr(0, bytes.size() - 5));  // the last row cut short
  auto table = OpenTable("names.dbf");
  EXPECT_EQ(Column(*table, "ABREV"), (Strings{"A", "B"}));
  table->Append();  // the next row goes where the broken one was, and the header is put right
  table->FieldByName("ABREV")->SetAsString("D");
  table->Post();
  table->Close();
  EXPECT_EQ(HeaderCount(folder.Read("names.dbf")), 3u);
  EXPECT_EQ(Column(*OpenTable("names.dbf"), "ABREV"), (Strings{"A", "B", "D"}));
}

TEST_F(DbfFormatTest, DamagedFilesGiveAClearErrorNotACrash) {
  MakeNames("good.dbf", {{"A", 1, "x"}});
  const std::string good = folder.Read("good.dbf");
  std::string noFields = good, wideFields = good, badHeader = good, noName = good;
  // The descriptor terminator stands where the first field should begin, so the list of fields is
  // empty.
  noFields[32] = 0x0D;
  wideFields[10] = 2;  // record length smaller than its fields
  wideFields[11] = 0;
  // Both length bytes at 0xFF make a header of 65535 bytes, far longer than the file.
  badHeader[8] = static_cast<char>(0xFF);
  badHeader[9] = static_cast<char>(0xFF);
  noName[32] = '\0';
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""}, {"short", good.substr(0, 20)}, {"no fields", noFields},
      {"fields wider than the record", wideFields}, {"header beyond the file", badHeader},
      {"field without a name", noName}};
  for (const auto& [what, bytes] : cases) {
    folder.Write("bad.dbf", bytes);
    auto table = NewTable("bad.dbf");
    // Written out instead of EXPECT_THROW because the message is checked as well as the type.
    try {
      table->Open();
      ADD_FAILURE() << what << " opened";
    } catch (const EDatabaseError& error) {
      EXPECT_NE(std::string(error.what()).find("no es una tabla dBase"), std::string::npos) << what;
    }
    // A failed Open must leave the table closed, not half open.
    EXPECT_FALSE(table->Active()) << what;
  }
}

}  // namespace
