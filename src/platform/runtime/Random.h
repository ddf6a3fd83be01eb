#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

/// The one source of chance. Not for secrets. It also serves as a generator for the standard algorithms.
class Random {
public:
    using result_type = std::uint64_t;

    /// Seeded by the system.
    Random();
    explicit Random(std::uint64_t seed);
    ~Random();

    /// A real in [0, 1).
    double real();

    /// One of 0 to `count` - 1. `count` must not be 0.
    std::size_t below(std::size_t count);

    result_type operator()();
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT64_MAX; }

private:
    struct Engine;

    std::unique_ptr<Engine> _engine;
};

}  // namespace platform
