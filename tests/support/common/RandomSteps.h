#pragma once

#include <gtest/gtest.h>

#include <cstdint>

namespace support {

/// Takes `steps` random steps, and after about one in `restOneIn` of them lets whatever was set going come to rest and
/// checks it there. It stops at the first fatal failure, since every later step would only stand on it.
template <class Chance, class Step, class AtRest>
void takeRandomSteps(Chance& chance, int steps, std::uint64_t restOneIn, Step step, AtRest atRest) {
    for (int index = 0; index < steps && !testing::Test::HasFatalFailure(); ++index) {
        step();
        if (chance.below(restOneIn) == 0) {
            atRest(index);
        }
    }
}

}  // namespace support
