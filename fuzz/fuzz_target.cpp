/*
 * Returns when the rule holds; otherwise prints the rule to standard error and aborts.
 */
#include "fuzz/fuzz_target.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {
void require(bool holds, const char* rule) {
    if (holds)
        return;
    std::fprintf(stderr, "rule broken: %s\n", rule);
    std::abort();
}
} // namespace fuzz
