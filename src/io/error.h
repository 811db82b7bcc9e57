// The one way a run ends with an error.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace quendle {

// Writes "ERROR: ", the message and a newline to standard error, calls `epilogue` if there is one, and ends
// the process with status 1. Allocates nothing, so it can report that memory has run out.
[[noreturn]] void fail(std::string_view message, void (*epilogue)() = nullptr);

// The pieces one after the other, each as a stream writes it.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
  std::ostringstream text;
  (text << ... << pieces);
  return text.str();
}

}  // namespace quendle
