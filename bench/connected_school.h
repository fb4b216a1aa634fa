// A school of the shape that stresses the rebuild after reading a file: a
// week of 5 days of 12 hours, thousands of one-hour lessons, and lessons of
// five hours connected across 50 to 65 groups (rings of up to 325 units),
// rooms shared by several lessons at a time, every lesson placed without a
// clash.
#pragma once

struct TConnectedSchoolShape {
  int Groups = 140;       // in blocks of ten sharing ten teachers
  int Connections = 8;    // each at a five-hour window of its own
};

// Empties the data (AllocateModel must have run), fills them, builds the
// sessions and places every one of them. 1 on success.
int BuildConnectedSchool(const TConnectedSchoolShape& shape = {});
