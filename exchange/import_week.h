// The week an import proposes: the hours of the day its data number, and
// a question when the week chosen holds fewer of them.
#pragma once

#include <string>
#include <vector>

// The hours that the day-and-hour table of "\MTEMP" numbers, hour h at
// h - 1, each named by its first TEXTOHOR (else its number); empty
// without the table.
std::vector<std::string> ExchangeDayHours();

// The general parameters dialog with the data's hours proposed (at most
// the 20 a day can hold). When the week then stands with fewer hours the
// dropped ones are named: OK imports without them, Cancel shows the
// dialog again.
void AskImportWeek(const std::vector<std::string>& dayHours);
