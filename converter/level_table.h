// The level table shipped beside each converter ("NIVELCAN.DBF" or
// "NIVELEX.DBF"): the level and study of each course key of the outside
// system. Its field names are X_OFERTAMATRIG and NIVEL_ABREV cut to the ten
// characters a dBase field name holds.
#pragma once

class TTable;

inline constexpr const char* LevelKeyField = "X_OFERTAMA";    // the course key, a whole number
inline constexpr const char* LevelAbbrevField = "NIVEL_ABRE";  // the level's abbreviation
inline constexpr const char* LevelStudyField = "ESTUDIO";      // the study's name

// Replaces the table's field definitions with the level table's.
void DeclareLevelTable(TTable& table);
