/*
 * Turns stored records of older layouts into current ones, each read at the fixed byte offsets of
 * its layout. The converters zero the whole record first, so a field the old layout lacks ends up
 * 0 or empty unless a line sets it. Free texts look their entities up at once; assignments receive
 * only the codes.
 */
#include "storage/older_records.h"

#include <cstring>

#include "kernel/model.h"
#include "storage/code_lookup.h"
#include "storage/stored_record.h"

void ConvertOlderSubject(const unsigned char* stored, TSubjectNameRec& record) {
  std::memset(&record, 0, sizeof record);
  std::memcpy(&record, stored, SubjectBytesBeforeK);  // the current layout up to its last field
  record.UsedAsActivity = 0;
}

void ConvertOlderEntity(const unsigned char* stored, TEntityRec& record) {
  const TStoredRecord in(stored, EntityBytesBeforeK);
  // The handle is held across the memset, which would otherwise zero it and lose the record's
  // grid.
  const THandle grid = record.Occupancy;
  std::memset(&record, 0, sizeof record);
  record.Occupancy = grid;
  record.Id = in.Int(0);
  record.LineNo = in.Int(4);
  in.Copy(record.Name, 8, 40);
  in.Copy(record.Abbrev, 49, 4);
  record.MaxPerDay = in.Int(56);
  record.MinPerDay = in.Int(60);
  in.Copy(record.Text, 64, 41);
  in.Copy(record.Conditions, 105, 41);
  in.Copy(record.Availability, 146, 280);
}

void ConvertOlderAssignment(const unsigned char* stored, std::size_t size, TAssignmentRec& record) {
  const TStoredRecord in(stored, size);
  // Fields from Building on move by d: Building is byte 40 of 156 or byte 52 of 168, and
  // Conditions ends at 115 + 41 = 156 or at 168.
  const std::size_t d = size == AssignmentBytesKL ? 12 : 0;  // the 'K' layout is 12 bytes longer
  std::memset(&record, 0, sizeof record);
  record.Activity = NoneId;
  record.Id = in.Int(0);
  in.Copy(record.SubjectCode, 4, 5);
  in.Copy(record.GroupCode, 9, 5);
  in.Copy(record.TeacherCode, 14, 5);
  in.Copy(record.RoomCodes[0], 19, 5);
  record.Building = static_cast<char>(in.Byte(40 + d));
  in.Copy(record.Hours, 41 + d, 4);
  in.Copy(record.Sessions, 45 + d, 29);
  record.Pupils = in.Short(74 + d);
  record.Type = static_cast<char>(in.Byte(76 + d));
  record.Connection = in.Short(78 + d);
  record.FlexConnection = in.Short(80 + d);
  record.Reserved = in.Byte(82 + d);  // the byte at offset 114
  record.FlexLevel = in.Short(84 + d);
  in.Copy(record.ConnSessions, 86 + d, 29);
  in.Copy(record.Conditions, 115 + d, 41);
}

void ConvertFreeTextH(const unsigned char* stored, TFreeTextRec& record) {
  const TStoredRecord in(stored, FreeTextBytesH);
  std::memset(&record, 0, sizeof record);
  record.Slot = in.Short(0);
  // Teachers, groups and rooms must already be in the model, as the codes are looked up in their
  // lists.
  record.Teacher = FindStoredEntity(Teachers, reinterpret_cast<const char*>(stored) + 2, 5);
  record.Group = FindStoredEntity(Groups, reinterpret_cast<const char*>(stored) + 7, 5);
  record.Room = FindStoredEntity(Rooms, reinterpret_cast<const char*>(stored) + 12, 5);
  std::memcpy(record.Lines, stored + 17, sizeof record.Lines);
}
