#include "syndar/VersionNumber.h"
#include "syndar/utils/ArrayUtil.h"
#include "syndar/utils/HostName.h"
#include "syndar/utils/InheritsFrom.h"
#include "syndar/utils/LRUCache.h"
#include "syndar/utils/NumericFormatter.h"
#include "syndar/utils/ObjectUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace syndar {
namespace {

using testing::ElementsAre;

static_assert(inheritsFrom<std::range_error, std::exception>);
static_assert(!inheritsFrom<std::exception, std::exception>);

TEST(LRUCache, EvictsTheEntryThatWasUsedLeastRecently) {
    LRUCache<std::string, int> cache(2);
    cache.put("a", 1);
    cache.put("b", 2);
    EXPECT_EQ(cache.get("a"), 1);
    cache.put("c", 3);
    EXPECT_EQ(cache.get("b"), std::nullopt);

    cache.put("a", 4);
    EXPECT_EQ(cache.length(), 2);
    EXPECT_EQ(cache.remove("c")->value, 3);
    cache.put("d", 5);
    EXPECT_EQ(cache.get("a"), 4);
}

TEST(LRUCache, HoldsTheNewestEntryWhateverItsCapacity) {
    LRUCache<int, int> cache(0);
    cache.put(1, 1);
    cache.put(2, 2);
    EXPECT_EQ(cache.get(1), std::nullopt);
    EXPECT_EQ(cache.get(2), 2);
}

TEST(Collections, Combine) {
    using Map = std::map<char, int>;
    EXPECT_EQ(ObjectUtil::combine(Map{{'a', 1}, {'b', 1}}, Map{{'b', 2}}), (Map{{'a', 1}, {'b', 2}}));
    EXPECT_THAT(ArrayUtil::combine(std::vector{3, 1}, std::vector{1, 2}), ElementsAre(3, 1, 2));
}

TEST(NumericFormatter, WritesDurationsAndOrdinals) {
    EXPECT_EQ(NumericFormatter::msToElapsedDayHrMinSec(3'600'999), "01:00:00");
    EXPECT_EQ(NumericFormatter::msToElapsedDayHrMinSec(90'061'000), "1d 01:01:01");
    std::string ordinals;
    for (const auto number : {0U, 1U, 2U, 3U, 4U, 11U, 13U, 22U, 111U, 101U}) {
        ordinals += NumericFormatter::toOrdinal(number) + ' ';
    }
    EXPECT_EQ(ordinals, "0th 1st 2nd 3rd 4th 11th 13th 22nd 111th 101st ");
}

TEST(VersionNumber, HasABuildOnlyWithExactlyFourParts) {
    EXPECT_EQ(VersionNumber::fromVersionString("1.10.3.7").toStringVerbose(), "1.10.3 (Build 7)");
    EXPECT_EQ(VersionNumber::fromVersionString("1.10.3.7").toString(), "1.10.3.7");
    EXPECT_EQ(VersionNumber::fromVersionString("1.x").toString(), "1.0.0");
    EXPECT_EQ(VersionNumber::fromVersionString("1.2.3.4.5").toString(), "1.2.3");
}

TEST(HostName, IsNothingThatCouldReshapeAUrl) {
    for (const auto* host : {"node-2.example.org", "example.org.", "10.0.0.1", "::1", "2001:db8::7"}) {
        EXPECT_TRUE(isHostName(host)) << host;
    }
    for (const auto* text : {"", ".", "a..b", "a:80", "a/b", "user@a", "a#", "a?b", "a b", "[::1]", "a\r\nHost: b"}) {
        EXPECT_FALSE(isHostName(text)) << text;
    }
}

}  // namespace
}  // namespace syndar
