// Model records. The project file stores these records byte for byte as
// they lie in memory, so every layout here is a file format: sizes,
// offsets and padding are checked below and must never change.
//
// Pointer fields are 32-bit handles (see handles.h): 0 is null.
#pragma once

#include <cstddef>
#include <cstdint>

using THandle = uint32_t;

// Both special ids lie above the real ones, so a single test against ChooseId separates real
// references from "none" and "to be chosen". In a session's Assignment, NoneId marks a
// placeholder.
constexpr int NoneId = 29999;    // none, an empty record, an unset reference
constexpr int ChooseId = 29998;  // several, or to be chosen
// Sizes Availability inside TEntityRec, so another value would change the stored record and fail
// the size check of 440 bytes.
constexpr int SlotsPerWeek = 280;  // 7 days x 20 hours x 2 halves
// A room grid has ten layers of 280 slots, 2800 ints, where a teacher or group has one layer.
constexpr int RoomLayers = 10;
constexpr int ConnectionTableSize = 1000;


// The texts take 41 + 5 + 9 bytes from offset 4, which puts Weighting at 59 and BackColor at 60,
// already aligned. That is why this record has no pad field; a longer text would shift what
// follows.
struct TSubjectNameRec {
  int32_t Id;
  char Name[41];
  char Abbrev[5];
  char Abbrev8[9];
  uint8_t Weighting;
  int32_t BackColor;
  int32_t FillStyle;
  int32_t FontColor;
  int32_t UsedAsActivity;
};

// Teachers, Groups and Rooms share this layout, so a change made for one kind changes the stored
// form of the other two.
struct TEntityRec {
  int32_t Id;
  int32_t LineNo;
  // For a group this is not one string but five fixed fields, 2 + 6 + 4 + 2 + 27 = 41 bytes.
  // Reading it as a single name would stop at the end of the shift.
  char Name[41];  // groups: Shift[2] Level[6] Course[4] Letter[2] Tutor[27]
  char Abbrev[7];
  int32_t MaxPerDay;
  int32_t MinPerDay;
  char Text[41];
  char Conditions[41];
  // One character per slot. String functions would run on past the end, so use it with an explicit
  // length of SlotsPerWeek.
  char Availability[SlotsPerWeek];  // not NUL-terminated
  // Availability ends at 146 + 280 = 426; two bytes bring the handle to 428, a multiple of 4.
  // Naming the padding keeps it visible in the layout.
  uint8_t pad426[2];
  // A free slot holds -1. Being a 32-bit handle, the field keeps its size on 64-bit builds, where
  // a plain pointer would widen the record.
  THandle Occupancy;  // int[280], rooms int[2800]
  int32_t Reserved1;
  int32_t Reserved2;

  // The identifying parts of a group inside Name.
  char* Shift() { return Name; }
  // These return pointers into Name, so writing through them edits the record. A level has room
  // for 5 characters and a NUL; a sixth character would push the NUL into the course.
  char* Level() { return Name + 2; }
  char* Course() { return Name + 8; }
  char* Letter() { return Name + 12; }
  char* Tutor() { return Name + 14; }
};

// Keys are held twice, as text codes and as the numeric references further down. A change to one
// form has to be carried over to the other, or they disagree.
struct TAssignmentRec {
  int32_t Id;
  char SubjectCode[5];
  char GroupCode[5];
  // A code that begins with '*' sends LinkChosenTeacherRow() to the teacher-assignment rows for
  // the chosen teacher.
  char TeacherCode[5];
  char RoomCodes[5][5];
  char ActivityCode[5];
  // Nine codes of 5 bytes end at 4 + 45 = 49; three bytes align Subject at 52.
  uint8_t pad49[3];
  int32_t Subject;
  int32_t Group;
  int32_t Teacher;
  int32_t Room;
  int32_t Activity;
  char Building;
  char Hours[4];
  char Sessions[29];
  int16_t Pupils;
  char Type;
  uint8_t pad109;
  // Numbers outside 1..999 count as no connection. When both fields hold a usable number,
  // BuildingConnection() takes the flexible one.
  int16_t Connection;
  int16_t FlexConnection;
  int16_t Reserved;
  int16_t FlexLevel;
  char ConnSessions[29];
  char Conditions[41];
};

// One unit of a lesson. Sessions refer to each other and to their line by index, so moving a
// record in the array breaks the references to it unless they are renumbered.
struct TSessionRec {
  int32_t Assignment;
  int32_t Subject;
  int32_t Group;
  int32_t Teacher;
  // Matters when Teacher is ChooseId or above: the line then leaves the teacher open, and this
  // field names the one picked.
  int32_t ChosenTeacher;
  int32_t SavedTeacher;
  int32_t Room;
  int32_t ChosenRoom;
  int32_t SavedRoom;
  int32_t ReassignedGroup;
  int32_t ReassignedTeacher;
  int32_t ReassignedRoom;
  // Index into TeacherAssignments, set by LinkChosenTeacherRow(). Sessions with the same line and
  // chosen teacher share a row.
  int32_t TeacherRow;
  // Index of the next session in the ring. The matching accepts a ring only when following Next
  // leads back to the session it started from.
  int32_t Next;
  uint8_t Flags;  // 1 fixed, 2 marked, 4 locked
  uint8_t pad57[3];
  // Slot in the week, -1 when not placed. The matching pairs real sessions only while the new one
  // has a negative Start.
  int32_t Start;
  // Length of this unit, not of the lesson: three units of 2 make a lesson of 6. Records from
  // older files may hold the whole 6 here, which CompareOldSessionOldFormat() allows for.
  uint8_t Length;
  uint8_t pad65[3];
  int32_t Pupils;
  char Type;
  uint8_t pad73;
  int16_t Offset;
  int16_t UnitIndex;
  int16_t UnitCount;
  int16_t Block;
  char Building;
  uint8_t pad83;
  int16_t Connection;
  int16_t FlexConnection;
  int16_t FlexLevel;
  uint8_t Split;
  uint8_t GridRow;
  uint8_t GridColumn;
  uint8_t pad93[3];
  // 1 takes the record out of further matching. It is tested on the old records as well as on the
  // new sessions.
  int32_t Matched;
};

// The 16-bit Slot needs two bytes after it so that Teacher starts at 4.
struct TFreeTextRec {
  int16_t Slot;
  uint8_t pad2[2];
  int32_t Teacher;
  int32_t Group;
  int32_t Room;
  // Five lines of 26 bytes run from 16 to 146, and the two bytes after them round the record up to
  // 148.
  char Lines[5][26];
  uint8_t pad146[2];
};

// The four arrays of ten run in parallel: entry k of each concerns the same teacher. Reordering
// one alone would credit groups to the wrong person.
struct TTeacherAssignmentRec {
  int32_t Id;
  int32_t Subject;
  char SubjectCode[5];
  char Level[6];
  // One byte wider than the course of a group, so compare the two as text and not with a
  // fixed-length memory compare. The extra byte also brings Teachers to offset 24.
  char Course[5];
  int32_t Teachers[10];
  char TeacherCodes[10][5];
  uint8_t GroupsPerTeacher[10];
  // A one-byte counter. CountChosenTeacher() stops at 255, since one more would wrap to 0.
  uint8_t Used[10];
  uint8_t pad134[2];
};

// Resembles TTeacherAssignmentRec, but Course is 4 bytes here and GroupsPerTeacher holds 32-bit
// numbers, so copy field by field and not as a block.
struct TDepartmentLineRec {
  int32_t Id;
  uint8_t Marked;
  char Department[43];
  int32_t Subject;
  char SubjectCode[5];
  char Level[6];
  char Course[4];
  char Hours[4];
  char Sessions[29];
  char Type;
  uint8_t pad101[3];
  int32_t GroupCount;
  int32_t TotalHours;
  char Groups[41];
  uint8_t UndeterminedTeacher;
  uint8_t pad154[2];
  int32_t Teachers[10];
  char TeacherCodes[10][5];
  uint8_t pad246[2];
  int32_t GroupsPerTeacher[10];
  // Ten texts of 21 bytes fill 288 to 498; the two pad bytes make the size 500, a multiple of 4 as
  // the int fields require in an array.
  char TeacherGroups[10][21];
  uint8_t pad498[2];
};

// EntityId means nothing without Kind, since a teacher, a group and a room may have the same
// number.
struct TEntityCommentRec {
  char Kind;  // 'P' teacher, 'G' group, 'A' room
  uint8_t pad1[3];
  int32_t EntityId;
  char Text[300];
};

// Members has no stored length: ConnectionSizeOf() counts up to the -1, and stops at 100 entries
// or at the end of the block if that comes first.
struct TConnectionRec {
  THandle Members;  // int list, -1 terminated
  int32_t BackColor;
  int32_t FillStyle;
  int32_t FontColor;
  int32_t Kind;  // 0 normal, 1 flexible, 2 flexible kept from the saved copy
  // One row more than Rows has to be allocated: 3 rows and 4 columns need 16 cells, or 384 bytes.
  THandle Grid;  // (Rows + 1) x Columns TDistributionCell
  int32_t Rows;
  int32_t Columns;
};

// The 16-bit fields match the widths in TSessionRec, so those values pass between cell and session
// without being cut.
struct TDistributionCell {
  int32_t Assignment;
  uint8_t Length;
  uint8_t pad5;
  int16_t UnitIndex;
  int16_t UnitCount;
  int16_t Offset;
  int16_t Connection;
  int16_t Block;
  int32_t Start;
  int32_t Session;
};

struct TCellLayout {
  int32_t Lines;
  int32_t LineHeight;
  int32_t ColumnWidth;
  // Ten codes of 5 bytes end at 62, and two pad bytes align the rectangles at 64.
  char ItemCodes[10][5];
  uint8_t pad62[2];
  int32_t ItemRects[10][4];  // Left, Top, Right, Bottom
  int32_t FirstHour;
  int32_t LastHour;
  uint8_t DrawLines;
  uint8_t Draft;
  uint8_t InColour;
  uint8_t AddList;
  uint8_t AddComments;
  uint8_t OnePerSheet;
  uint8_t FitCellHeight;
  uint8_t JoinGroups;
  uint8_t WriteInEveryCell;
  uint8_t pad241[3];
  int32_t CurrentHalf;
  int32_t PaperSize;
  int32_t Orientation;
  float PaperWidth;
  float PaperHeight;
  int32_t Columns;
  float MarginTop;
  float MarginLeft;
  float MarginBottom;
  float MarginRight;
  // Far more than alignment needs: these 80 bytes hold RowArray at offset 364. Removing them or
  // using a different number moves the fields that follow.
  uint8_t pad284[80];
  THandle RowArray;
  int32_t CurrentRow;
  int32_t CurrentDay;
  int32_t CurrentHourSlot;
  int32_t CurrentSession;
  THandle ItemFonts[10];
  uint8_t pad424[4];
  THandle OtherFont;
};


// Work record of an assignment line; never stored in a file.
struct TAssignmentWork {
  // No size or offset check covers this record, so fields can be added or reordered without
  // touching the file format.
  int32_t LineNo;
  int32_t TeacherRow;
  int32_t SessionCount;
  int32_t ConnSessionCount;
  int32_t TotalSessions;
  char SessionLengths[15];
  char ConnLengths[15];
  uint8_t Taken;
};

// A failed check means that existing project files would be misread: restore the layout and leave
// the number alone. Not each field is checked, so swapping FillStyle and FontColor, both 32-bit,
// would still compile.
static_assert(sizeof(TSubjectNameRec) == 76);
static_assert(offsetof(TSubjectNameRec, Abbrev) == 45);
static_assert(offsetof(TSubjectNameRec, Abbrev8) == 50);
static_assert(offsetof(TSubjectNameRec, Weighting) == 59);
static_assert(offsetof(TSubjectNameRec, BackColor) == 60);
static_assert(offsetof(TSubjectNameRec, UsedAsActivity) == 72);

static_assert(sizeof(TEntityRec) == 440);
static_assert(offsetof(TEntityRec, Name) == 8);
static_assert(offsetof(TEntityRec, Abbrev) == 49);
static_assert(offsetof(TEntityRec, MaxPerDay) == 56);
static_assert(offsetof(TEntityRec, MinPerDay) == 60);
static_assert(offsetof(TEntityRec, Text) == 64);
static_assert(offsetof(TEntityRec, Conditions) == 105);
static_assert(offsetof(TEntityRec, Availability) == 146);
static_assert(offsetof(TEntityRec, Occupancy) == 428);
static_assert(offsetof(TEntityRec, Reserved2) == 436);

static_assert(sizeof(TAssignmentRec) == 188);
static_assert(offsetof(TAssignmentRec, SubjectCode) == 4);
static_assert(offsetof(TAssignmentRec, GroupCode) == 9);
static_assert(offsetof(TAssignmentRec, TeacherCode) == 14);
static_assert(offsetof(TAssignmentRec, RoomCodes) == 19);
static_assert(offsetof(TAssignmentRec, ActivityCode) == 44);
static_assert(offsetof(TAssignmentRec, Subject) == 52);
static_assert(offsetof(TAssignmentRec, Activity) == 68);
static_assert(offsetof(TAssignmentRec, Building) == 72);
static_assert(offsetof(TAssignmentRec, Hours) == 73);
static_assert(offsetof(TAssignmentRec, Sessions) == 77);
static_assert(offsetof(TAssignmentRec, Pupils) == 106);
static_assert(offsetof(TAssignmentRec, Type) == 108);
static_assert(offsetof(TAssignmentRec, Connection) == 110);
static_assert(offsetof(TAssignmentRec, FlexConnection) == 112);
static_assert(offsetof(TAssignmentRec, FlexLevel) == 116);
static_assert(offsetof(TAssignmentRec, ConnSessions) == 118);
static_assert(offsetof(TAssignmentRec, Conditions) == 147);

// The twelve references before TeacherRow are equally wide and have no checks of their own.
// Exchanging two of them, such as Room and ChosenRoom, passes here but changes what a stored file
// means.
static_assert(sizeof(TSessionRec) == 100);
static_assert(offsetof(TSessionRec, TeacherRow) == 48);
static_assert(offsetof(TSessionRec, Next) == 52);
static_assert(offsetof(TSessionRec, Flags) == 56);
static_assert(offsetof(TSessionRec, Start) == 60);
static_assert(offsetof(TSessionRec, Length) == 64);
static_assert(offsetof(TSessionRec, Pupils) == 68);
static_assert(offsetof(TSessionRec, Type) == 72);
static_assert(offsetof(TSessionRec, Offset) == 74);
static_assert(offsetof(TSessionRec, UnitIndex) == 76);
static_assert(offsetof(TSessionRec, UnitCount) == 78);
static_assert(offsetof(TSessionRec, Block) == 80);
static_assert(offsetof(TSessionRec, Building) == 82);
static_assert(offsetof(TSessionRec, Connection) == 84);
static_assert(offsetof(TSessionRec, FlexLevel) == 88);
static_assert(offsetof(TSessionRec, Split) == 90);
static_assert(offsetof(TSessionRec, GridRow) == 91);
static_assert(offsetof(TSessionRec, GridColumn) == 92);
static_assert(offsetof(TSessionRec, Matched) == 96);

static_assert(sizeof(TFreeTextRec) == 148);
static_assert(offsetof(TFreeTextRec, Teacher) == 4);
static_assert(offsetof(TFreeTextRec, Room) == 12);
static_assert(offsetof(TFreeTextRec, Lines) == 16);

static_assert(sizeof(TTeacherAssignmentRec) == 136);
static_assert(offsetof(TTeacherAssignmentRec, SubjectCode) == 8);
static_assert(offsetof(TTeacherAssignmentRec, Level) == 13);
static_assert(offsetof(TTeacherAssignmentRec, Course) == 19);
static_assert(offsetof(TTeacherAssignmentRec, Teachers) == 24);
static_assert(offsetof(TTeacherAssignmentRec, TeacherCodes) == 64);
static_assert(offsetof(TTeacherAssignmentRec, GroupsPerTeacher) == 114);
static_assert(offsetof(TTeacherAssignmentRec, Used) == 124);

static_assert(sizeof(TDepartmentLineRec) == 500);
static_assert(offsetof(TDepartmentLineRec, Department) == 5);
static_assert(offsetof(TDepartmentLineRec, Subject) == 48);
static_assert(offsetof(TDepartmentLineRec, SubjectCode) == 52);
static_assert(offsetof(TDepartmentLineRec, Level) == 57);
static_assert(offsetof(TDepartmentLineRec, Course) == 63);
static_assert(offsetof(TDepartmentLineRec, Hours) == 67);
static_assert(offsetof(TDepartmentLineRec, Sessions) == 71);
static_assert(offsetof(TDepartmentLineRec, Type) == 100);
static_assert(offsetof(TDepartmentLineRec, GroupCount) == 104);
static_assert(offsetof(TDepartmentLineRec, TotalHours) == 108);
static_assert(offsetof(TDepartmentLineRec, Groups) == 112);
static_assert(offsetof(TDepartmentLineRec, UndeterminedTeacher) == 153);
static_assert(offsetof(TDepartmentLineRec, Teachers) == 156);
static_assert(offsetof(TDepartmentLineRec, TeacherCodes) == 196);
static_assert(offsetof(TDepartmentLineRec, GroupsPerTeacher) == 248);
static_assert(offsetof(TDepartmentLineRec, TeacherGroups) == 288);

static_assert(sizeof(TEntityCommentRec) == 308);
static_assert(offsetof(TEntityCommentRec, EntityId) == 4);
static_assert(offsetof(TEntityCommentRec, Text) == 8);

static_assert(sizeof(TConnectionRec) == 32);
static_assert(offsetof(TConnectionRec, Grid) == 20);
static_assert(offsetof(TConnectionRec, Columns) == 28);

static_assert(sizeof(TDistributionCell) == 24);
static_assert(offsetof(TDistributionCell, UnitIndex) == 6);
static_assert(offsetof(TDistributionCell, Block) == 14);
static_assert(offsetof(TDistributionCell, Start) == 16);
static_assert(offsetof(TDistributionCell, Session) == 20);

// The handles count as 4 bytes each: ten fonts from 384 end at 424, and four pad bytes put
// OtherFont at 428.
static_assert(sizeof(TCellLayout) == 432);
static_assert(offsetof(TCellLayout, ItemCodes) == 12);
static_assert(offsetof(TCellLayout, ItemRects) == 64);
static_assert(offsetof(TCellLayout, FirstHour) == 224);
static_assert(offsetof(TCellLayout, LastHour) == 228);
static_assert(offsetof(TCellLayout, DrawLines) == 232);
static_assert(offsetof(TCellLayout, WriteInEveryCell) == 240);
static_assert(offsetof(TCellLayout, CurrentHalf) == 244);
static_assert(offsetof(TCellLayout, PaperSize) == 248);
static_assert(offsetof(TCellLayout, PaperWidth) == 256);
static_assert(offsetof(TCellLayout, Columns) == 264);
static_assert(offsetof(TCellLayout, MarginTop) == 268);
static_assert(offsetof(TCellLayout, MarginRight) == 280);
static_assert(offsetof(TCellLayout, RowArray) == 364);
static_assert(offsetof(TCellLayout, CurrentRow) == 368);
static_assert(offsetof(TCellLayout, CurrentDay) == 372);
static_assert(offsetof(TCellLayout, CurrentSession) == 380);
static_assert(offsetof(TCellLayout, ItemFonts) == 384);
static_assert(offsetof(TCellLayout, OtherFont) == 428);
