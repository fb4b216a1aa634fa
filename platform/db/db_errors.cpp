#include "platform/db/db_errors.h"

void DatabaseError(std::string_view message, std::string_view componentName) {
  std::string text;
  if (!componentName.empty()) text.append(componentName).append(": ");
  text.append(message);
  throw EDatabaseError(text);
}
