/*
 * Reports first, then leaves through std::exit, which does not destroy callers' local objects.
 */
#include "io/error.h"

#include <cstdlib>
#include <iostream>

namespace quendle {

void fail(std::string_view message, void (*epilogue)()) {
  std::cerr << "ERROR: " << message << std::endl;
  if (epilogue) epilogue();
  std::exit(EXIT_FAILURE);
}

}  // namespace quendle
