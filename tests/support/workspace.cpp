/*
 * Creates a temporary folder for a test, removes it with the object, and runs the program inside
 * it as a child process. Output comes back through a pipe and errors through a file in the folder,
 * so only one stream has to be drained while the child runs.
 */
#include "support/workspace.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "hypergraph/string.h"

namespace quendle {
namespace {

void require(bool success, const char* what) {
  if (!success) throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

Workspace::Workspace() {
  std::string name = std::filesystem::temp_directory_path() / "quendle-XXXXXX";
  // Replaces the X characters in place, so the string must be writable.
  require(mkdtemp(name.data()), "mkdtemp");
  folder_ = name;
}

Workspace::~Workspace() { std::filesystem::remove_all(folder_); }

std::string Workspace::read(std::string_view name) const {
  std::ifstream file(path(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void Workspace::write(std::string_view name, std::string_view text) const {
  std::ofstream(path(name), std::ios::binary) << text;
}

void Workspace::write(const SimpleHypergraph& graph) const {
  graph.print_hypergraph(path("g.nlabels"), path("g.elabels"), path("g.hypergraph"));
}

RunResult Workspace::run(std::string_view arguments, const std::function<void()>& prepare) const {
  std::vector<std::string> words = split(arguments, ' ');
  words.insert(words.begin(), QUENDLE_PROGRAM);
  std::vector<char*> argv;
  // These pointers refer into `words`, which must not change from here on.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int out[2];
  require(pipe(out) == 0, "pipe");
  const pid_t child = fork();
  require(child >= 0, "fork");
  if (child == 0) {
    // Comes before creat(), whose relative path must land in the folder.
    std::filesystem::current_path(folder_);
    dup2(out[1], STDOUT_FILENO);
    dup2(creat(".stderr", 0600), STDERR_FILENO);
    if (prepare) prepare();
    execv(argv[0], argv.data());
    // Reached only if execv fails; _exit skips the parent's exit handlers.
    _exit(127);
  }

  RunResult result{};
  // Without this the loop would never see the end of the pipe.
  close(out[1]);
  char block[4096];
  for (ssize_t size; (size = ::read(out[0], block, sizeof block)) > 0;) {
    result.out.append(block, block + size);
  }
  close(out[0]);
  int status = 0;
  // Waiting before draining could block forever on a full pipe.
  require(wait4(child, &status, 0, &result.usage) == child, "wait4");
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  result.err = read(".stderr");
  return result;
}

}  // namespace quendle
