#include "server/wire/Frame.h"

#include "support/common/XmlCharacterCases.h"

#include <gtest/gtest.h>

namespace tessaro::server {
namespace {

constexpr std::size_t SIZE_LIMIT = 1 << 10;

std::string frameHolding(std::string_view content) {
    return "<U><M>u1</M><L><A>" + std::string(content) + "</A></L></U>";
}

TEST(Frame, ACharacterThatXmlForbidsMakesItMalformedRawAsByItsReference) {
    for (const auto& [content, read] : support::XML_CHARACTER_CASES) {
        const std::string frame = frameHolding(content);
        if (read) {
            EXPECT_EQ(readFrames(frame, SIZE_LIMIT).at(0).argument(0), *read) << testing::PrintToString(frame);
        } else {
            EXPECT_THROW((void)readFrames(frame, SIZE_LIMIT), BadInput) << testing::PrintToString(frame);
        }
    }
    EXPECT_EQ(readFrames(frameHolding("a\rb"), SIZE_LIMIT).at(0).argument(0), "a\rb");
}

// A zero byte ends each frame on a socket; in a batch over HTTP, which has no such ends, it is a character like any
// other.
TEST(Frame, AZeroByteBetweenFramesOfABatchMakesItMalformed) {
    const std::string frame = frameHolding("a");
    EXPECT_EQ(readFrames(frame + frame, SIZE_LIMIT).size(), 2U);
    EXPECT_THROW((void)readFrames(frame + '\0' + frame, SIZE_LIMIT), BadInput);
}

}  // namespace
}  // namespace tessaro::server
