// Errors of the database engine. Every failure the caller can meet is an
// EDatabaseError with a message fit to show the user (Spanish, CP1252);
// EAbort is the silent cancellation that event handlers raise to give an
// operation up, which the event dispatch of the user interface swallows
// without a message.
#pragma once

#include "platform/core/abort.h"
#include "platform/text/cp1252.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

class EDatabaseError : public std::runtime_error {
 public:
  explicit EDatabaseError(const std::string& message) : std::runtime_error(message) {}
};

// A message literal of the engine (UTF-8 source) as CP1252.
inline std::string DbText(std::string_view utf8) { return Utf8ToCp1252(utf8); }

// What the system said of a failed file operation (an errno value).
std::string OsErrorText(int error);

// Raises EDatabaseError with "<name>: <message>", or just the message when
// the name is empty.
[[noreturn]] void DatabaseError(std::string_view message, std::string_view componentName = {});
