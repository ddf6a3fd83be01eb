#include "syndar/rooms/RoomIDParser.h"
#include "syndar/rooms/RoomManifest.h"
#include "syndar/rooms/UpdateLevels.h"

#include <gtest/gtest.h>

namespace syndar {
namespace {

TEST(RoomIDParser, SplitsAtTheLastDot) {
    const struct {
        std::string id, qualifier, simpleID;
    } cases[] = {
        {"lobby", "", "lobby"},
        {"a.b.c", "a.b", "c"},
        {"x.", "x", ""},
        {".b", "", "b"},
    };
    for (const auto& [id, qualifier, simpleID] : cases) {
        EXPECT_EQ(RoomIDParser::getQualifier(id), qualifier) << id;
        EXPECT_EQ(RoomIDParser::getSimpleRoomID(id), simpleID) << id;
    }
}

TEST(UpdateLevels, EachFlagHasItsOwnBit) {
    UpdateLevels levels;
    EXPECT_EQ(levels.toInt(), 1363);
    for (int bit = 0; bit < 15; ++bit) {
        levels.fromInt(1 << bit);
        EXPECT_EQ(levels.toInt(), bit < 13 ? 1 << bit : 0);
    }
    levels.fromInt(12);
    EXPECT_TRUE(levels.occupantCount && levels.observerCount && !levels.roomMessages);
    levels.restoreDefaults();
    EXPECT_EQ(levels.toInt(), 1363);
    levels.clearAll();
    EXPECT_EQ(levels.toInt(), 0);
}

TEST(RoomManifest, IsReadFromItsEnd) {
    const std::vector<std::string> clientFields{
        "surplus", "7", "ann", "0", "x|hat|red|4|hat|blue|4|coins|5|12", "seat|1|4", "8", "", "0", "", "", "9",
        "",        "1", "",    ""};
    const auto manifest = RoomManifest::deserialize("r", "odd|a|first|a|second|b|", clientFields, 2, 1);

    EXPECT_EQ(manifest.attributes->getAll(), (AttributeMap{{"a", "first"}, {"b", ""}}));
    ASSERT_EQ(manifest.occupants.size(), 2U);
    ASSERT_EQ(manifest.observers.size(), 1U);
    EXPECT_EQ(manifest.occupants[0].clientID, "8");
    EXPECT_EQ(manifest.occupants[0].userID, std::nullopt);
    const ClientManifest& ann = manifest.occupants[1];
    EXPECT_EQ(ann.transientAttributes->getAll(), (AttributeMap{{"hat", "red"}, {"r.seat", "1"}}));
    EXPECT_EQ(ann.persistentAttributes->getAll(), (AttributeMap{{"coins", "5"}}));
    EXPECT_EQ(ann.occupiedRoomIDs, std::nullopt);
}

}  // namespace
}  // namespace syndar
