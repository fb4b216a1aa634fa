// The silent cancellation: an event handler raises EAbort (through Abort)
// to give the current operation up. Whoever dispatches events swallows it
// without a message.
#pragma once

#include <exception>

class EAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};

// Raises EAbort.
[[noreturn]] void Abort();
