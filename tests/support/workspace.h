// A temporary folder, and runs of the real program inside it.
#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "hypergraph/simhypergraph.h"

namespace quendle {

struct RunResult {
  int status;  // Minus the signal, if one ended the run.
  std::string out;
  std::string err;
  rusage usage;
};

class Workspace {
 public:
  Workspace();
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;
  ~Workspace();

  std::string path(std::string_view name) const { return folder_ / name; }
  bool has(std::string_view name) const { return std::filesystem::exists(path(name)); }
  std::string read(std::string_view name) const;
  void write(std::string_view name, std::string_view text) const;

  // As g.nlabels, g.elabels and g.hypergraph.
  void write(const SimpleHypergraph& graph) const;

  // Arguments are separated by single blanks. Standard output is a pipe. `prepare` runs in the child process.
  RunResult run(std::string_view arguments, const std::function<void()>& prepare = {}) const;

 private:
  std::filesystem::path folder_;
};

// The options for the hypergraph above, examples in g.pos and g.neg, and weights in v.matrix and e.matrix.
inline const std::string kInputOptions = "-p g.pos -n g.neg -g g -l g -e g -S v.matrix -P e.matrix ";

}  // namespace quendle
