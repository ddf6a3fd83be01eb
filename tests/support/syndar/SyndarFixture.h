#pragma once

#include "support/syndar/ScriptedSyndar.h"

#include <gtest/gtest.h>

namespace support {

/// A test of a facade that is ready, as client "1", with nothing sent or logged so far.
class SyndarFixture : public testing::Test, public ScriptedSyndar {
protected:
    SyndarFixture() {
        connect();
        takeLog();
    }
};

}  // namespace support
