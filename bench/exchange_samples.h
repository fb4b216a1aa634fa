// The sample school (bench/sample_school.h) as the school-management
// systems Yedra and Rayuela would export it for the converters, and the
// level tables shipped beside the converters.
#pragma once

#include <string>
#include <vector>

#include "bench/exchange_xml.h"

enum class TSampleSystem { Yedra, Rayuela };

// The file names under data/ejemplo.
const char* SampleExchangeFile(TSampleSystem system);

// The school in the model (BuildSampleSchool has run) as the sequences of
// an exchange file: subjects per course, activities, teachers, rooms,
// courses, units, and the school-day templates with their slots (two
// templates for Rayuela, one for Yedra). Texts UTF-8.
std::vector<TXmlSequence> SampleExchangeSequences(TSampleSystem system);
// The whole file: UTF-8 for Yedra, ISO-8859-1 for Rayuela.
std::string SampleExchangeText(TSampleSystem system);

// The system's level table ("NIVELCAN.DBF" or "NIVELEX.DBF") written into
// the folder: the course keys the sample uses and a few more.
void WriteSampleLevelTable(TSampleSystem system, const std::string& folder);
