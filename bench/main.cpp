/*
 * Sets up offscreen running before the Application is built, then runs the registered benchmarks
 * while it lives.
 */
#include "platform/runtime/Application.h"
#include "support/platform/Offscreen.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    support::runOffscreen();
    const platform::Application application;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
