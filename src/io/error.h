// The one way a run ends with an error, and the making of messages.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace quendle {

// Writes "ERROR: ", the message and a newline to standard error, calls `epilogue` if there is one, and ends
// the process with status 1. Allocates nothing, so it can report that memory has run out.
[[noreturn]] void fail(std::string_view message, void (*epilogue)() = nullptr);

[[noreturn]] inline void fail_out_of_memory() { fail("Out of memory."); }

// Text from the input as a message can show it: shortened, and with \xNN for bytes that do not print.
inline std::string printable(std::string_view text) {
  constexpr std::size_t kMostShown = 40;
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string shown;
  for (const char c : text.substr(0, kMostShown)) {
    const auto byte = static_cast<unsigned char>(c);
    shown += c >= ' ' && c <= '~' ? std::string{c} : std::string{'\\', 'x', kHex[byte / 16], kHex[byte % 16]};
  }
  return shown;
}

// The pieces one after the other, each as a stream writes it.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
  std::ostringstream text;
  (text << ... << pieces);
  return text.str();
}

}  // namespace quendle
