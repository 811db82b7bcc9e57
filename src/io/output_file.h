// Writes a text file and checks that it was written. Text reaches the file only at the end of a line or on
// closing, so a run that ends with an error elsewhere leaves whole lines behind.
#pragma once

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstdio>
#include <string>
#include <string_view>

#include "io/number_format.h"

namespace quendle {

// A float, and the most significant digits to write it with.
struct Rounded {
  float value;
  int digits;
};

class OutputFile {
 public:
  enum class OnFailure { end_run, go_on };

  // Creates or truncates the file. /dev/stdout goes on where standard output stands.
  explicit OutputFile(std::string path, OnFailure on_failure = OnFailure::end_run);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  OutputFile& operator<<(char character) {
    *room_for(1) = character;
    ++size_;
    return *this;
  }
  OutputFile& operator<<(std::string_view text) {
    return extend_to(std::copy(text.begin(), text.end(), room_for(text.size())));
  }
  OutputFile& operator<<(std::integral auto number) {
    char* const out = room_for(kNumberRoom);
    return extend_to(std::to_chars(out, out + kNumberRoom, number).ptr);
  }
  OutputFile& operator<<(Rounded number) {
    return extend_to(format_general(room_for(kNumberRoom), number.value, number.digits));
  }

  // Adds a newline and hands the line to the system.
  void end_line();

  // Must be called: a file that is only destroyed drops its unfinished line and reports nothing.
  void close();

  bool failed() const { return failed_; }

 private:
  char* room_for(std::size_t count) {
    if (line_.size() - size_ < count) line_.resize(2 * (size_ + count));
    return line_.data() + size_;
  }
  OutputFile& extend_to(const char* end) {
    size_ = static_cast<std::size_t>(end - line_.data());
    return *this;
  }
  void write_line();
  void require(bool success);

  std::string path_;
  OnFailure on_failure_;
  std::FILE* file_;
  bool failed_ = false;
  std::string line_;  // The first size_ characters are text, the rest is room.
  std::size_t size_ = 0;
};

// Ends the run, as a failed write would, if the path is a folder, lies in a missing folder or lacks write
// permission. Creates and truncates nothing, so it can run before hours of computing.
void check_writable(const std::string& path);

// Whether writing to one path would replace what was written to the other: both lead to one regular file,
// which need not exist yet.
bool same_regular_file(const std::string& first, const std::string& second);

}  // namespace quendle
