// quendle: kernels on labelled hypergraphs. ARCHITECTURE.md follows one run through the library.
#include <csignal>
#include <new>
#include <string>
#include <vector>

#include "command_line.h"
#include "io/error.h"

int main(int argc, char** argv) {
  // A closed pipe or a file size limit is then a failed write with a message, not a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    quendle::run_command_line(std::vector<std::string>(argv + (argc > 0), argv + argc));
  } catch (const std::bad_alloc&) {
    quendle::fail("Out of memory.");
  }
}
