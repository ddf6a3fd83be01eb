#include "support/syndar/MirrorFixture.h"
#include "syndar/clients/CustomClient.h"
#include "syndar/snapshot/ClientCountSnapshot.h"

namespace syndar {
namespace {

using namespace support;

/// A facade whose rooms, clients, custom clients and accounts refer to each other in every way they can.
class MirrorLifetime : public testing::Test {
protected:
    MirrorLifetime() {
        library->connect();
        Syndar& facade = library->syndar;
        facade.getClientManager().setDefaultClientClass(ClientClass::of<CustomClient>("Player"));
        facade.getRoomManager().joinRoom("r");
        for (const Frame& frame : Frames{{"u88", "1", "ann", "coins|5|12"},
                                         {"u6", "r"},
                                         {"u59", "r"},
                                         {"u39", "r"},
                                         {"u36", "r", "1", "ann", "", ""},
                                         {"u36", "r", "7", "bob", "hat|red|4", ""},
                                         {"u129", "r", "7", "bob", "", ""},
                                         {"u9", "r", "7", "topic", "cards"},
                                         {"u119", "7"},
                                         {"u102", "7"},
                                         {"u124", "bob"},
                                         {"u111", "bob"}}) {
            library->receive(frame);
        }
        room = facade.getRoomManager().getRoom("r");
        self = facade.self();
        other = room.lock()->getClient("7");
        account = other.lock()->getAccount();
    }

    [[nodiscard]] bool areRoomAndClientsGone() const { return room.expired() && self.expired() && other.expired(); }

    std::unique_ptr<ScriptedSyndar> library = std::make_unique<ScriptedSyndar>();
    std::weak_ptr<Room> room;
    std::weak_ptr<IClient> self;
    std::weak_ptr<IClient> other;
    std::weak_ptr<UserAccount> account;
};

TEST_F(MirrorLifetime, ADisconnectLeavesOnlyTheAccountCache) {
    library->syndar.disconnect();
    EXPECT_TRUE(areRoomAndClientsGone());
    EXPECT_EQ(account.use_count(), 1);
}

TEST_F(MirrorLifetime, DisposalLeavesOnlyTheAccountCache) {
    library->syndar.dispose();
    EXPECT_TRUE(areRoomAndClientsGone());
    EXPECT_EQ(account.use_count(), 1);
}

TEST_F(MirrorLifetime, NothingOutlivesAFacadeThatIsDestroyedWhileConnected) {
    library.reset();
    EXPECT_TRUE(areRoomAndClientsGone());
    EXPECT_TRUE(account.expired());
}

TEST_F(MirrorLifetime, WhatTheApplicationStillHoldsIsInertWithoutTheFacade) {
    const auto heldRoom = room.lock();
    const auto heldSelf = self.lock();
    const auto heldAccount = account.lock();
    const auto snapshot = std::make_shared<ClientCountSnapshot>();
    library->syndar.updateSnapshot(snapshot);
    library.reset();

    heldRoom->join();
    heldRoom->leave();
    heldRoom->observe();
    heldRoom->remove();
    heldRoom->setAttribute("n", "v");
    heldRoom->sendMessage("HI");
    heldRoom->sendModuleMessage("HI");
    EXPECT_FALSE(heldRoom->clientIsInRoom());
    EXPECT_EQ(heldRoom->getOccupants(), std::nullopt);
    EXPECT_EQ(heldRoom->getNumObservers(), 0);

    heldSelf->setAttribute("n", "v");
    heldSelf->setClientClass({}, ClientClass::of<CustomClient>("Player"));
    heldSelf->sendMessage("HI");
    heldSelf->kick();
    EXPECT_EQ(heldSelf->getConnectionState(), ConnectionState::NOT_CONNECTED);
    EXPECT_EQ(heldSelf->getClientManager(), nullptr);
    EXPECT_FALSE(heldSelf->isInRoom("r") || heldSelf->isAdmin());
    EXPECT_TRUE(std::isnan(heldSelf->getTimeOnline()));

    heldAccount->logoff();
    heldAccount->changePassword("new", "old");
    heldAccount->setAttribute("n", "v");
    heldAccount->observe();
    EXPECT_EQ(heldAccount->getClient(), nullptr);
    EXPECT_EQ(heldAccount->getConnectionState(), ConnectionState::UNKNOWN);

    EXPECT_FALSE(snapshot->updateInProgress());
}

}  // namespace
}  // namespace syndar
