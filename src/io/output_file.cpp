/*
 * Writes a file line by line so that a failed write shows at once, and checks paths before they
 * are opened. Text gathers in line_ until end_line or close passes it to write_line, and the
 * outcomes go through require, which ends the run or sets failed_. check_writable and
 * same_regular_file only inspect paths and create nothing.
 */
#include "io/output_file.h"

#include <unistd.h>

#include <filesystem>
#include <utility>

#include "io/error.h"

namespace quendle {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail_to_write(const std::string& path) {
  fail(concat("Output file ", path, " could not be written."));
}

// Opening this by name would truncate a file that the shell appends to, and fails for a socket.
constexpr std::string_view kStandardOutput = "/dev/stdout";

std::FILE* open_for_writing(const std::string& path) {
  // The duplicate descriptor lets file_ be closed while standard output itself stays open.
  return path == kStandardOutput ? fdopen(dup(STDOUT_FILENO), "wb") : std::fopen(path.c_str(), "wb");
}

// Where opening a path that leads to no file would create one. Opening follows dangling symbolic links.
struct NewFile {
  fs::path folder;
  fs::path name;
};

NewFile new_file_at(fs::path path) {
  constexpr int kMostLinks = 64;  // More than any system follows; only a cycle gets here.
  std::error_code error;
  for (int links = 0; links < kMostLinks && fs::is_symlink(path, error); ++links) {
    // A relative link target counts from the link's folder; an absolute one replaces the path.
    path = path.parent_path() / fs::read_symlink(path, error);
  }
  return {path.has_parent_path() ? path.parent_path() : ".", path.filename()};
}

bool is_writable(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() != fs::file_type::not_found) {
    return !fs::is_directory(status) && access(path.c_str(), W_OK) == 0;
  }
  // Creating a file takes write and search permission on its folder.
  const fs::path folder = new_file_at(path).folder;
  return fs::is_directory(folder, error) && access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

OutputFile::OutputFile(std::string path, OnFailure on_failure)
    : path_(std::move(path)), on_failure_(on_failure), file_(open_for_writing(path_)) {
  require(file_ != nullptr);
  // Without a buffer, fwrite itself reports a failed write instead of a later flush.
  if (file_) std::setvbuf(file_, nullptr, _IONBF, 0);
}

OutputFile::~OutputFile() {
  if (file_) std::fclose(file_);
}

void OutputFile::end_line() {
  *this << '\n';
  write_line();
}

void OutputFile::close() {
  write_line();
  if (file_) require(std::fclose(std::exchange(file_, nullptr)) == 0);
}

void OutputFile::write_line() {
  // After a failed opening file_ is null, so failed_ must be tested first.
  if (!failed_) require(std::fwrite(line_.data(), 1, size_, file_) == size_);
  size_ = 0;
}

void OutputFile::require(bool success) {
  if (success) return;
  if (on_failure_ == OnFailure::end_run) fail_to_write(path_);
  failed_ = true;
}

void check_writable(const std::string& path) {
  if (path != kStandardOutput && !is_writable(path)) fail_to_write(path);
}

bool same_regular_file(const std::string& first, const std::string& second) {
  std::error_code error;
  if (fs::exists(first, error) || fs::exists(second, error)) {
    // If only one path exists, or both lead to a device, they do not count as the same.
    return fs::is_regular_file(first, error) && fs::equivalent(first, second, error);
  }
  // Neither exists yet: out.txt and ./out.txt would both create out.txt in the current folder, so
  // they match.
  const NewFile a = new_file_at(first);
  const NewFile b = new_file_at(second);
  return a.name == b.name && fs::equivalent(a.folder, b.folder, error);
}

}  // namespace quendle
