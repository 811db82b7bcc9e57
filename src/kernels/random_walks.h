// The draws and the label comparison of the random-walk kernels.
#pragma once

namespace quendle {

inline float compare_labels(char a, char b) { return a == b ? 1.0f : 0.0f; }

// rand() % n. For n = 0 it reports an error, returns -1 and lets the run go on.
int randint(int n);

// One of the 101 values 0.00, 0.01, ..., 1.00.
double randdouble();

}  // namespace quendle
