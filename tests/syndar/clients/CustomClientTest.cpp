/*
 * Checks how a custom client class is chosen and how its object is tied to the client it wraps.
 * The client's own _CLASS attribute is tried first, then the room's default, then the manager's.
 * Names sent by others resolve only through the registry, while the self client can pass classes
 * directly.
 */
#include "syndar/clients/CustomClient.h"

#include "support/syndar/MirrorFixture.h"

namespace syndar {
namespace {

using namespace support;
using testing::HasSubstr;

struct Player : CustomClient {
    void init() override { idAtInit = getClientID(); }

    std::string idAtInit;
};

class CustomClients : public MirrorFixture {
protected:
    // Registers the same type under different names, so that toString() tells which choice won:
    // "game.Own" prints as "[object Own, ID: 7]".
    static ClientClass named(const std::string& name) { return ClientClass::of<Player>("game." + name); }

    std::shared_ptr<Room> room = enter("r");
};

TEST_F(CustomClients, AnotherClientCanNameOnlyRegisteredClasses) {
    const auto client = addOccupant("r", "7", "", "_CLASS|game.Unknown game.Player|4");
    EXPECT_EQ(clients.getClient("7"), client);

    // Until now neither name was registered and the plain client came back. From here on
    // game.Unknown is skipped and the second name is used.
    clients.getClientClassRegistry().add(named("Player"));
    const auto player = std::dynamic_pointer_cast<Player>(clients.getClient("7"));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->idAtInit, "7");
    EXPECT_EQ(player->toString(), "[object Player, ID: 7]");
    EXPECT_EQ(room->getClient("7"), player) << "a room without a class of its own uses the global custom client";
}

TEST_F(CustomClients, TheClientsOwnClassComesBeforeTheRoomsAndTheManagers) {
    clients.getClientClassRegistry().add(named("Own"));
    clients.setDefaultClientClass(named("Anyone"));
    room->setDefaultClientClass(named("Guest"));
    // This _CLASS belongs to the room r, so it decides there but not for "elsewhere", where the
    // manager's default applies.
    receive({"u36", "r", "7", "", "", "_CLASS|game.Own|4"});
    addOccupant("r", "8");

    EXPECT_EQ(room->getClient("7")->toString(), "[object Own, ID: 7]");
    EXPECT_EQ(room->getClient("8")->toString(), "[object Guest, ID: 8]");
    EXPECT_EQ(clients.getClient("7", "elsewhere")->toString(), "[object Anyone, ID: 7]");
    EXPECT_EQ(clients.getClient("7"), clients.getClient("7", "elsewhere"));
}

TEST_F(CustomClients, OnlyTheSelfClientChoosesItsClass) {
    EXPECT_THAT(errorOf([&] { addOccupant("r", "7")->setClientClass({}, named("Player")); }),
                HasSubstr("Custom client class assignment failed for : game.Player."));

    syndar.self()->setClientClass({}, named("Player"), {named("Fallback")});
    EXPECT_EQ(takeSent(), (Frames{{"u3", "1", "", "_CLASS", "game.Player game.Fallback", "", "4"}}));
    EXPECT_EQ(syndar.self()->toString(), "[object Player, ID: 1]");
}

TEST_F(CustomClients, ShareTheEventsAndTheLifeOfTheirClient) {
    clients.setDefaultClientClass(named("Player"));
    const std::weak_ptr<Client> client = addOccupant("r", "7");
    auto player = room->getClient("7");
    int updates = 0;
    player->addEventListener(AttributeEvent::UPDATE, this, [&] { ++updates; });
    receive({"u8", "r", "7", "", "seat", "2", "4"});
    syndar.disconnect();

    EXPECT_EQ(updates, 1);
    EXPECT_EQ(player->getAttributesByScope("r"), (AttributeMap{{"seat", "2"}}));
    // After the disconnect the custom client is the last owner of the wrapped client, so releasing
    // it must free both.
    player.reset();
    EXPECT_TRUE(client.expired());
}

}  // namespace
}  // namespace syndar
