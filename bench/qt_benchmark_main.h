#pragma once

#include <benchmark/benchmark.h>

// main() for a benchmark that needs a Qt application object (event loop, widgets) while it runs.
#define SONVERO_BENCHMARK_MAIN_WITH(ApplicationType)                                                         \
    int main(int argc, char** argv) {                                                                        \
        benchmark::Initialize(&argc, argv);                                                                  \
        ApplicationType app(argc, argv);                                                                     \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }
