// Gives the main window's print command the timetable printouts.
#pragma once

void RegisterPrinting();
// Takes them back (tests).
void UnregisterPrinting();
