// The valuation of the timetable the grids hold when the search stores a
// combination: the parts of every teacher and of every placed session.
#pragma once

struct TCombinationRec;

// Adds the parts of every teacher and placed session to r's parts, in
// index order. The parts of each are kept from one call to the next and
// taken again only where a day of a grid they read, a start or an entity
// changed. fresh values them all, as the first combination of a list must
// be: only the grids, starts and chosen entities change inside one list.
void AddValuationParts(TCombinationRec& r, bool fresh);
