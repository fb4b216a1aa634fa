/*
 * Returns looked-up texts as strings, so no caller holds the local buffer, and strips one tilde
 * from labels.
 */
#include "printing/list_text.h"

#include "kernel/text_lookup.h"

std::string LookedUp(const char* key, const char* spanish) {
  char buffer[TextBufferSize];
  return LookupText(key, spanish, buffer);
}

std::string WithoutFirstTilde(std::string label) {
  const std::size_t tilde = label.find('~');
  if (tilde != std::string::npos) label.erase(tilde, 1);
  return label;
}
