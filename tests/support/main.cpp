/*
 * Prepares GoogleTest and offscreen running, then keeps one Application alive throughout the
 * tests.
 */
#include "platform/runtime/Application.h"
#include "support/platform/Offscreen.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    support::runOffscreen();
    const platform::Application application;
    return RUN_ALL_TESTS();
}
