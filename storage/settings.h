// The user's settings that the configuration files keep, with the project's
// path and folder. The configuration reader sets their defaults.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class TFont;

// One half hour of a day as printed on timetables; stored as it lies in
// memory (47 bytes).
struct THourLabelRec {
  char Number[4];
  char Label[21];
  // Each text below follows its length byte and is also terminated inside
  // its field.
  uint8_t StartTimeLength;
  char StartTime[10];  // "hh:mm"
  uint8_t MinutesLength;
  char Minutes[10];    // the duration in minutes
};

static_assert(sizeof(THourLabelRec) == 47);
static_assert(offsetof(THourLabelRec, Label) == 4);
static_assert(offsetof(THourLabelRec, StartTimeLength) == 25);
static_assert(offsetof(THourLabelRec, StartTime) == 26);
static_assert(offsetof(THourLabelRec, MinutesLength) == 36);
static_assert(offsetof(THourLabelRec, Minutes) == 37);

// A font as the configuration files keep it (112 bytes): style, character
// set and pitch are not kept.
struct TStoredFont {
  int32_t Color;
  char Name[100];
  int32_t Size;
  uint8_t Reserved[4];
};

static_assert(sizeof(TStoredFont) == 112);
static_assert(offsetof(TStoredFont, Size) == 104);

constexpr int HourLabelCount = 40;
constexpr int RecentFileSlots = 6;
constexpr int RecentFileStored = 260;  // characters of a slot kept in the file

extern char AutosaveName[256];
extern double AutosaveInterval;  // minutes
extern char PrintWords[4][21];   // timetable, teacher, group, room
extern char TemplateName[41];    // curriculum template last chosen
extern char DayNames[7][21];     // Monday first
extern THourLabelRec HourLabels[HourLabelCount];
// The one font of the data grids, the data comment memo and the solution
// windows' list grids; the main window creates and frees the object, the
// configuration renews it and stores its settings through TStorageWindow.
extern TFont* GridFont;
extern unsigned char AutoReorganize;
extern unsigned char SyncEnabled;  // solution windows follow the data window
extern char RecentFiles[RecentFileSlots][265];

// The ten layout values, in their stored order.
extern int InfoPaneWidth;       // width of PanelInfo
extern int SolutionPaneHeight;  // height of PanelSol
extern int LayoutSpareValue;    // stored, unused
extern int TemplateSplitterPositions[2];
extern int WeightGaps;
extern int WeightProhib;
extern int WeightPrefer;
extern int WeightPonder;
extern int WeightAlter;

// The right pane's panels need this much room to be read and used.
constexpr int UsableInfoPaneWidth = 300;
// The right pane's width in a main window that wide: all beside the data
// window's 700 pixels, and usable as long as the data window keeps 490.
int DefaultInfoPaneWidth(int windowWidth);

extern std::string CurrentDataPath;  // the project file; "" for none
// The project's folder without its trailing separator.
extern std::string DataFolder;

// Options of the project stored in its file's header.
extern int HalfHourStarts;       // condition "Sesiones en mitad de una hora"
extern int UsePrGrAsView;        // "Usar Vista Pr/Gr/As"
extern int UsePreferenceMacros;  // "Usar macros para definir preferencias"
extern int LockNames;            // names of subjects and entities may not change
