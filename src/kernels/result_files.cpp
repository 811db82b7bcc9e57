// The kernel matrix file, its checkpoints, and the class labels file.
#include "kernels/result_files.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "kernels/ombrels.h"
#include "kernels/progress.h"

namespace quendle {

void write_matrix(const KernelMatrix& matrix, OutputFile& file) {
  constexpr int kDigits = 10;
  // Right of the diagonal, a line is a column of the triangle. Gathering several at once spares the cache.
  constexpr std::size_t kBand = 16;
  const std::size_t size = matrix.size();
  std::vector<float> band(kBand * size);
  for (std::size_t first = 0; first < size && !file.failed(); first += kBand) {
    const std::size_t last = std::min(first + kBand, size);
    for (std::size_t column = first; column < size; ++column) {
      for (std::size_t line = first; line < std::min(last, column); ++line) {
        band[(line - first) * size + column] = matrix[column][line];
      }
    }
    for (std::size_t line = first; line < last; ++line) {
      const std::span values(band.data() + (line - first) * size, size);
      std::ranges::copy(matrix[line], values.begin());
      for (const float value : values) file << Rounded{value, kDigits} << '\t';
      file.end_line();
    }
  }
  file.close();
}

void Checkpoint::save(const KernelMatrix& matrix, std::size_t type, bool changed) {
  std::cerr << '\n';  // First, so that a warning gets a line of its own.
  if (changed || !is_current_) {
    OutputFile file(path_, OutputFile::OnFailure::go_on);
    write_matrix(matrix, file);
    is_current_ = !file.failed();
    if (file.failed() && !std::exchange(has_warned_, true)) {
      std::cerr << "WARNING: Checkpoint file " << path_ << " could not be written.\n";
    }
  }
  std::cerr << "\t Saving current KM up to " << type << " in file '" << path_ << "'.";
}

void Ombrels::write_matrix(const std::string& path) const {
  OutputFile file(path);
  quendle::write_matrix(kernel_matrix, file);
}

void Ombrels::write_labels(const std::string& path) const {
  OutputFile file(path);
  std::string_view separator;
  for (const int label : class_labels) file << std::exchange(separator, "\n") << label;
  file.close();
  const auto positives = std::ranges::count(class_labels, 1);
  Progress(verbose).say("Positive examples: ", positives,
                        "\nNegative examples: ", std::ssize(class_labels) - positives, '\n');
}

}  // namespace quendle
