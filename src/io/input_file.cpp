/*
 * Reads blocks into buffer_ and hands out lines as views into it, with line_start_ marking where
 * the next one begins.
 */
#include "io/input_file.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "io/error.h"

namespace quendle {

InputFile::InputFile(std::string path) : path_(std::move(path)) {
  std::error_code ignored;
  // On POSIX systems fopen can open a folder for reading, hence the separate test.
  if (!std::filesystem::is_directory(path_, ignored)) file_ = std::fopen(path_.c_str(), "rb");
}

InputFile::~InputFile() {
  if (file_) std::fclose(file_);
}

std::optional<std::string_view> InputFile::next_line() {
  std::size_t end = buffer_.find('\n', line_start_);
  while (end == std::string::npos) {
    buffer_.erase(0, std::exchange(line_start_, 0));
    const std::size_t searched = buffer_.size();
    // Searches the new bytes only; at the end of the file the rest of the buffer becomes the last
    // line.
    end = read_more() ? buffer_.find('\n', searched) : searched;
  }
  if (buffer_.empty()) return std::nullopt;
  const std::size_t start = std::exchange(line_start_, std::min(end + 1, buffer_.size()));
  ++line_number_;
  return std::string_view(buffer_).substr(start, end - start);
}

bool InputFile::read_more() {
  char block[1 << 16];
  const std::size_t size = std::fread(block, 1, sizeof block, file_);
  if (std::ferror(file_)) fail(concat("Input file ", path_, " could not be read."));
  buffer_.append(block, size);
  return size > 0;
}

}  // namespace quendle
