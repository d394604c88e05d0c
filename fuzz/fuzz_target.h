#pragma once

#include <cstddef>
#include <cstdint>

// A fuzz target is one function that libFuzzer calls with every input it makes up; the normal builds
// call the same function with every file of the target's committed corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {
// A broken rule must look like a crash to libFuzzer, so that it keeps the input: prints the rule and
// aborts.
void require(bool holds, const char* rule);
} // namespace fuzz
