#include "platform/runtime/Random.h"

#include <cassert>
#include <random>

namespace platform {

struct Random::Engine {
    std::mt19937_64 next;
};

namespace {

std::uint64_t systemSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace

Random::Random() : Random(systemSeed()) {}

Random::Random(std::uint64_t seed) : _engine(std::make_unique<Engine>(Engine{std::mt19937_64(seed)})) {}

Random::~Random() = default;

double Random::real() {
    return std::uniform_real_distribution<>()(_engine->next);
}

std::size_t Random::below(std::size_t count) {
    assert(count > 0);
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(_engine->next);
}

Random::result_type Random::operator()() {
    return _engine->next();
}

}  // namespace platform
