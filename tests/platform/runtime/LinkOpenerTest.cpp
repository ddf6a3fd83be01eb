/*
 * Offers a link opener malformed or unwanted addresses and then web and mail links, and checks
 * that only the latter come through, unchanged and in order. The scheme in capitals shows that its
 * case does not matter.
 */
#include "support/platform/CapturedTraces.h"
#include "support/platform/StageFixture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LinkOpener, OpensOnlyWebAndMailLinks) {
    const support::CapturedTraces traces;
    const std::vector<std::string> good{"http://example.com", "HTTPS://example.com/a?b=c",
                                        "mailto:feedback@example.com?Subject=Tessaro%20feedback"};
    support::RecordingLinkOpener links;
    for (const char* url :
         {"", "file:///etc/passwd", "/bin/sh", "javascript:alert(1)", "--help", "http:", "http://a b"}) {
        links.open(url);
    }
    for (const auto& url : good) {
        links.open(url);
    }
    EXPECT_EQ(links.opened, good);
}

}  // namespace
}  // namespace platform
