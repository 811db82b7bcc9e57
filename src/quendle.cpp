// quendle: kernels on labelled hypergraphs. ARCHITECTURE.md follows one run through the library.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <new>
#include <string>
#include <vector>

#include "command_line.h"
#include "io/error.h"

int main(int argc, char** argv) {
  std::set_new_handler(quendle::fail_out_of_memory);
  // A closed pipe or a file size limit is then a failed write with a message, not a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // An output file would take the place of a closed standard stream, and receive its messages.
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) < 0) open("/dev/null", O_RDONLY);
  }
  quendle::run_command_line(std::vector<std::string>(argv + (argc > 0), argv + argc));
}
