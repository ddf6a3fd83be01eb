/*
 * Feeds hand-built replies to the two Facebook parsers and checks the records they return,
 * including what happens when a reply leaves a value empty or out.
 */
#include "app/vos/FacebookFriendList.h"
#include "app/vos/FacebookUserVO.h"
#include "platform/runtime/StoredValue.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using platform::StoredValue;

TEST(FacebookRecords, AProfileHasAnAddressOnlyIfTheReplyGivesOne) {
    auto reply = StoredValue::record({{"id", "42"}, {"first_name", "Ada"}, {"last_name", "King"}, {"email", ""}});

    const auto user = FacebookUserVO::fromReply(reply);
    EXPECT_EQ(user.firstName + ' ' + user.lastName, "Ada King");
    EXPECT_EQ(user.avatarURL, "https://graph.facebook.com/42/picture?type=square");
    // An empty address counts as none, and a reply without a token leaves accessToken unset.
    EXPECT_FALSE(user.email);
    EXPECT_FALSE(user.accessToken);

    reply.set("email", "ada@example.com");
    EXPECT_EQ(FacebookUserVO::fromReply(reply).email, "ada@example.com");
}

TEST(FacebookRecords, FriendsKeepTheirOrderAndStartWithoutAnAccount) {
    const auto data = StoredValue::list({
        StoredValue::record({{"id", "2"}, {"name", "Zoe"}, {"installed", true}}),
        StoredValue::record({{"id", "1"}, {"name", "Ben"}}),
    });

    // Zoe stays first despite her higher id, and "installed" in her entry does not set the last
    // member.
    EXPECT_EQ(FacebookFriendList::fromReply(StoredValue::record({{"data", data}})).friends,
              (std::vector<FacebookFriend>{{"Zoe", "2", false}, {"Ben", "1", false}}));
    // A reply without "data" gives an empty list.
    EXPECT_EQ(FacebookFriendList::fromReply(StoredValue::record()).length(), 0);
}

}  // namespace
}  // namespace tessaro
