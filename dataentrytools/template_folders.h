// The curriculum templates under the start folder's "Plantillas": which
// there are, which one to show, and pointing the template connection at
// one. Shared by the template editor and the add-group dialog.
#pragma once

#include <string>
#include <vector>

class TTable;

// The templates folder (found without regard to case), Linux path.
std::string TemplatesRoot();
// The template folders: not hidden, writable by their owner (not read
// only), with a name a template may bear; in name order.
std::vector<std::string> TemplateList();
// TemplateName when listed, else the first entry; "" for an empty list.
std::string ChosenTemplate(const std::vector<std::string>& list);

// Empty when a template may bear the name, else why not (CP1252): a path
// separator, "." or "..", more than 40 characters or a path of more than
// 259 characters.
std::string TemplateNameProblem(const std::string& name);

// Closes the connection "MirtalPl" and points it at the template; false,
// after a message, when the folder lacks one of the three tables (the
// connection then still points at the template it had).
bool OpenTemplate(const std::string& name);
// Opens each table that is closed.
void OpenTables(std::initializer_list<TTable*> tables);
