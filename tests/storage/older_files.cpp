/*
 * Assembles a complete project file in one string. Each helper appends one kind of record to the
 * same TFileBuilder, and OlderProjectFile calls them in the order in which the blocks are stored.
 * No marker separates the blocks, so field widths and call order are the format itself: one wrong
 * width shifts whatever follows. The values are fixed because the tests compare against them.
 */
#include "older_files.h"

#include "kernel/model_records.h"

namespace {

// A record takes 72 bytes, or 76 with the activity integer that starts with 'K'.
void Subject(TFileBuilder& f, bool withActivity) {
  f.Int(0).Field("Matematicas", 41).Field("MAT", 5).Field("MATEM", 9).Byte(3);
  f.Int(0x123456).Int(2).Int(0xFF);
  if (withActivity) f.Int(1);
}

// 432 bytes before 'K', 440 from 'K' on (the grid field and two ints).
void Entity(TFileBuilder& f, const char* abbrev, const char* text, char availability, bool k) {
  f.Int(0).Int(10).Field("Nombre completo de cuarenta y un caracteres", 41);
  f.Field(abbrev, 7).Int(5).Int(1).Field(text, 41).Field("", 41);
  // The 60 marks are 5 days x 6 hours x 2 half slots. The two zero bytes align the integer after
  // them, at offset 428.
  f.Field(std::string(60, availability), 280).Zeros(2).Int(0);
  if (k) f.Int(0).Int(0);
}

void Line(TFileBuilder& f, const TOlderProject& p) {
  const bool kl = p.version >= 'K';
  f.Int(0).Field("MAT", 5).Field("1A", 5).Field("P1", 5).Field("A1", 5);
  // The first room code ends at offset 24. 'K' and 'L' keep 28 bytes here against 16 before, which
  // moves the later fields by 12.
  f.Field(p.lineRoomCode2, kl ? 28 : 16);
  f.Byte('B').Field("3", 4).Field("111", 29).Short(25).Short('G').Short(12).Short(NoneId);
  f.Short('F').Short(NoneId).Field("", 29).Field("Ax03", 41);
}

void Connections(TFileBuilder& f, const TOlderProject& p) {
  for (int k = 0; k < ConnectionTableSize; ++k) {
    TConnectionRec c{};
    // A different colour per entry shows whether the table was read in step.
    c.BackColor = 0x10 + k;
    c.FillStyle = 5;
    if (k == 12) c.Rows = p.connectionRows, c.Columns = p.connectionColumns;
    f.Bytes(c);
  }
  // Before 'K' an entry may have a size, but no cells follow the table.
  if (p.version < 'K' || p.connectionRows <= 0 || p.connectionColumns <= 0) return;
  for (int r = 0; r <= p.connectionRows; ++r)
    for (int c = 0; c <= p.connectionColumns; ++c) {
      TDistributionCell cell{};
      cell.Assignment = r < p.connectionRows && c == 0 ? 0 : NoneId;
      cell.Start = -1;
      cell.Session = -1;
      f.Bytes(cell);
    }
}

void Session(TFileBuilder& f) {
  // Next stays 0, the session's own index, which makes it a ring of one.
  TSessionRec s{};
  s.Assignment = 0;
  s.Group = s.Teacher = s.Room = 0;
  s.ChosenTeacher = s.SavedTeacher = s.ChosenRoom = s.SavedRoom = NoneId;
  s.ReassignedGroup = s.ReassignedTeacher = s.ReassignedRoom = NoneId;
  s.Start = 2;
  s.Length = 2;
  s.UnitCount = 1;
  f.Bytes(s);
}

void FreeText(TFileBuilder& f, char version) {
  if (version == 'H') {
    // Version 'H' names its entities by abbreviation; later ones store indexes.
    f.Short(9).Field("P1", 5).Field("1A", 5).Field("A1", 5).Field("Guardia", 130).Zeros(1);
    return;
  }
  TFreeTextRec t{};
  t.Slot = 9;
  t.Teacher = 0, t.Group = t.Room = NoneId;
  f.Bytes(t);
}

}  // namespace

std::string OlderProjectFile(const TOlderProject& p) {
  const bool k = p.version >= 'K';
  const bool l = p.version >= 'L';
  TFileBuilder f;
  // Value 8 is the index of the last session, not a count, so 0 means one session.
  f.Header(p.version, {5, 6, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 5, 2, 0,
                       0, 0, 0, 0, 0, 0, 0, l ? 1 : 0, 0, 0, 0});
  Subject(f, k);
  Entity(f, "1A", "Primero A", 'q', k);
  Entity(f, "P1", "", 'x', k);
  Entity(f, "A1", "B", '7', k);
  Line(f, p);
  if (l) {
    TDepartmentLineRec d{};
    d.Id = 0;
    f.Bytes(d);
  }
  Connections(f, p);
  f.Field("Comentario", 1200);
  Session(f);
  f.Field("", 1200);
  FreeText(f, p.version);
  TEntityCommentRec c{};
  c.Kind = 'G';
  c.EntityId = 0;
  f.Bytes(c);
  return f.Str();
}
