// Reading lists of indices. The readers of a whole hypergraph are declared with SimpleHypergraph.
#pragma once

#include <vector>

#include "hypergraph/index_lists.h"
#include "io/input_file.h"

namespace quendle {

// The first field of each line that is not blank. The indices are not compared with any hypergraph.
std::vector<Index> read_examples(InputFile& file);

}  // namespace quendle
