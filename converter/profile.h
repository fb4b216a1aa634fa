// What tells the two converter programs apart: one value of this struct
// each, chosen by the program's main and handed to the window at run time.
#pragma once

#include <string>

// How a group's code is made from its name.
enum class TGroupCodeRule {
  NonBlankShortened,  // the first 4 non-blank characters; a longer code keeps its first 2 and last 2
  TrimmedWhole        // the first 4 characters, trimmed; never shortened
};

// How a group's description reads when its course has a study name.
enum class TGroupDescriptionRule {
  NameAndStudy,  // "(" name ") " study
  StudyOnly
};

struct TConverterProfile {
  // Texts are source literals (UTF-8).
  std::string Title;
  std::string HelpFile;
  std::string Caption;
  std::string LeftCaption;
  std::string RightCaption;
  std::string VersionText;
  int VersionWidth = 0;
  std::string LevelTable;
  std::string MissingLevelTable;
  TGroupCodeRule GroupCode = TGroupCodeRule::NonBlankShortened;
  TGroupDescriptionRule GroupDescription = TGroupDescriptionRule::NameAndStudy;
  std::string ActivityCode;         // ASIGT.CTAREA
  int YearLength = 4;               // characters of C_ANNO
  std::string DefaultActivityCode;  // X_ACTIVIDAD of a session without one
  std::string MissingPeriods;
  std::string SystemName;  // the school-management system, in messages
};

const TConverterProfile& YedraProfile();
const TConverterProfile& RayuelaProfile();
