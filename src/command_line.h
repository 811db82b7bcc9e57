// One run of the program, from its arguments to its output files.
#pragma once

#include <span>
#include <string>

namespace quendle {

// Takes the arguments after the program's name. Returns only after a complete run or the usage text.
void run_command_line(std::span<const std::string> arguments);

}  // namespace quendle
