// Errors of the database engine. Every failure the caller can meet is an
// EDatabaseError with a message fit to show; EAbort is the silent
// cancellation that event handlers raise to give an operation up, which
// the event dispatch of the user interface swallows without a message.
#pragma once

#include "platform/core/abort.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

class EDatabaseError : public std::runtime_error {
 public:
  explicit EDatabaseError(const std::string& message) : std::runtime_error(message) {}
};

// Raises EDatabaseError with "<name>: <message>", or just the message when
// the name is empty.
[[noreturn]] void DatabaseError(std::string_view message, std::string_view componentName = {});
