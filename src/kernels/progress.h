// What -v writes to standard error: a stage's title, every thousandth example, and a newline.
#pragma once

#include <cstddef>
#include <iostream>

namespace quendle {

class Progress {
 public:
  explicit Progress(bool verbose) : verbose_(verbose) {}
  static Progress silent() { return Progress(false); }

  template <class... Pieces>
  void say(const Pieces&... pieces) const {
    if (verbose_) (std::cerr << ... << pieces);
  }

  // `position` counts from 0.
  void example(std::size_t position) const {
    if ((position + 1) % 1000 == 0) say(' ', position + 1);
  }

  void end_line() const { say('\n'); }

 private:
  bool verbose_;
};

}  // namespace quendle
