// Reads a text file line by line. Unlike a stream, it never takes a folder for an empty file or a failed read
// for the end of the file.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace quendle {

class InputFile {
 public:
  // Each kind of input has its own message for a file that does not open, so the caller asks is_open().
  explicit InputFile(std::string path);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  bool is_open() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }
  std::size_t line_number() const { return line_number_; }

  // The next line without its newline, valid until the next call. The last line may lack the newline.
  // A failed read ends the run.
  std::optional<std::string_view> next_line();

 private:
  bool read_more();

  std::string path_;
  std::FILE* file_ = nullptr;
  std::string buffer_;
  std::size_t line_start_ = 0;
  std::size_t line_number_ = 0;
};

}  // namespace quendle
