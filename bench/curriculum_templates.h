// The curriculum templates delivered in data/plantillas: the seed tables a
// new template starts from, lying in the folder itself, and the template
// "general" of a Spanish secondary school (ESO 1 to 4, Bachillerato 1
// and 2) in a folder of its own.
#pragma once

#include <string>

// The folder name under data/.
constexpr const char* TemplatesFolder = "plantillas";

// Writes the seed tables and the template "general" into folder (made
// when missing), replacing the tables there. AllocateModel must have run:
// the model's default colours colour the subjects. The clock stands at a fixed
// date meanwhile, so the files are the same on every run.
void WriteDeliveredTemplates(const std::string& folder);
