// The kernel matrix as text, for the final output and for checkpoints.
#pragma once

#include <string>
#include <utility>

#include "io/output_file.h"
#include "kernels/kernel_matrix.h"

namespace quendle {

// Writes the full symmetric matrix and closes the file.
void write_matrix(const KernelMatrix& matrix, OutputFile& file);

// The matrix so far, saved after each type under -v. A failure is worth a warning, but not the run.
class Checkpoint {
 public:
  explicit Checkpoint(std::string path) : path_(std::move(path)) {}

  // Announces the checkpoint, and writes it unless the file already holds these bytes.
  void save(const KernelMatrix& matrix, std::size_t type, bool changed);

 private:
  std::string path_;
  bool is_current_ = false;
  bool has_warned_ = false;
};

}  // namespace quendle
