/*
 * Checks attributes at two levels: a collection on its own, and the collections of clients,
 * accounts and rooms as requests and server messages change them. A request from the self client
 * can apply at once, whereas accounts and rooms wait for the server's message. The options of a
 * message decide which owner a value reaches. The last tests cover what may and may not appear in
 * errors and in the log.
 */
#include "support/syndar/MirrorFixture.h"
#include "syndar/attributes/AttributeCollection.h"

namespace syndar {
namespace {

using namespace support;
using testing::HasSubstr;
using testing::Not;

// Watches a collection that belongs to no client, account or room, and keeps a text for each
// UPDATE and DELETE it announces, so that a test can compare both the order and the old and new
// values.
class Attributes : public MirrorFixture {
protected:
    Attributes() {
        for (const auto type : {AttributeEvent::UPDATE, AttributeEvent::DELETE}) {
            collection.addEventListener(type, this, [this](const AttributeEvent& event) {
                changes.push_back(concatenate(event.type(), " ", event.getChangedAttr()));
            });
        }
    }

    AttributeCollection collection;
    Texts changes;
};

TEST_F(Attributes, OnlyRealChangesAreAnnounced) {
    // Going from no attribute to a null value counts as a change, although both print as null. The
    // second call changes nothing because an absent scope means the same as the empty one. An
    // empty string differs from null, so the third call is a change again.
    EXPECT_TRUE(collection.setAttribute("a", std::nullopt, ""));
    EXPECT_FALSE(collection.setAttribute("a", std::nullopt, std::nullopt));
    EXPECT_TRUE(collection.setAttribute("a", "", std::nullopt));
    EXPECT_TRUE(collection.setAttribute("score", "3", "lobby.main"));
    EXPECT_EQ(collection.getAll(), (AttributeMap{{"a", ""}, {"lobby.main.score", "3"}}));
    EXPECT_TRUE(collection.deleteAttribute("score", "lobby.main"));
    EXPECT_FALSE(collection.deleteAttribute("score", "lobby.main"));
    // A scope disappears together with its last attribute. The clear() that follows removes "a"
    // without a DELETE, as the list below shows.
    EXPECT_EQ(collection.getScopes(), Texts{""});
    collection.clear();

    EXPECT_EQ(changes, (Texts{"UPDATE Attribute: a = null. Old value: null", "UPDATE Attribute: a = . Old value: null",
                              "UPDATE Attribute: lobby.main.score = 3. Old value: null",
                              "DELETE Attribute: lobby.main.score = null. Old value: 3"}));
}

TEST_F(Attributes, SynchronizingAScopeDeletesFirstAndLeavesOtherScopesAlone) {
    AttributeCollection other;
    other.setAttribute("same", "1", "");
    collection.add(other);
    collection.setAttribute("stale", "1", "");
    collection.setAttribute("kept", "1", "room");
    other.setAttribute("fresh", "2", "");
    // Drops whatever the preparation announced, so that only the synchronization is compared.
    changes.clear();

    // "stale" is missing from the other collection and is deleted before "fresh" is added. "same"
    // has an equal value and is not announced, and "kept" belongs to the scope "room", which is
    // not being synchronized.
    collection.synchronizeScope("", other);

    EXPECT_EQ(changes,
              (Texts{"DELETE Attribute: stale = null. Old value: 1", "UPDATE Attribute: fresh = 2. Old value: null"}));
    EXPECT_EQ(collection.getByScope(),
              (ScopedAttributeMap{{"", {{"fresh", "2"}, {"same", "1"}}}, {"room", {{"kept", "1"}}}}));
}

TEST_F(Attributes, RequestsCarryTheOwnerAndTheOptions) {
    const auto room = enter("r");
    const auto account = logIn("ann");
    const auto self = clients.self();
    // The last field of a set request adds up the options: the final flag raises the client's 4 to
    // 260, and passing false takes the account's 12 down to 8. A null value travels as an empty
    // field. Clients and accounts share u3 and u69 and differ in which of the first two fields is
    // filled.
    expectFrames({
        {[&] { self->setAttribute("n", "v"); }, {"u3", "1", "", "n", "v", "", "4"}},
        {[&] { self->setAttribute("n", std::nullopt, "r", true, true); }, {"u3", "1", "", "n", "", "r", "260"}},
        {[&] { self->deleteAttribute("n", "r"); }, {"u69", "1", "", "n", "r"}},
        {[&] { account->setAttribute("n", "v"); }, {"u3", "", "ann", "n", "v", "", "12"}},
        {[&] { account->setAttribute("n", "v", {}, false); }, {"u3", "", "ann", "n", "v", "", "8"}},
        {[&] { account->deleteAttribute("n"); }, {"u69", "", "ann", "n", ""}},
        {[&] { room->setAttribute("n", "v"); }, {"u5", "r", "n", "v", "4"}},
        {[&] { room->setAttribute("n", "v", false, true, true); }, {"u5", "r", "n", "v", "264"}},
        {[&] { room->deleteAttribute("n"); }, {"u67", "r", "n"}},
    });
    EXPECT_EQ(self->getAttributes(), (AttributeMap{{"n", "v"}})) << "only an own, unevaluated value applies at once";
    EXPECT_EQ(account->getAttributes(), AttributeMap{});
    EXPECT_EQ(room->getAttributes(), AttributeMap{});
}

TEST_F(Attributes, IllegalRequestsThrowAndChangeNothing) {
    const auto room = enter("r");
    const auto self = clients.self();
    // An absent scope is allowed but an empty one is not, so "no scope" has to be passed as null.
    // A "|" is refused in names and values because it separates the entries of a list in the
    // messages.
    expectRefusals({
        {[&] { self->setAttribute("", std::nullopt); },
         "THROWN: Cannot set attribute. Illegal name (see Validator.isValidAttributeName()).  Illegal attribute is: "
         "=null"},
        {[&] { self->setAttribute("n", "a|b"); }, "THROWN: Cannot set attribute. Illegal value"},
        {[&] { self->setAttribute("n", "v", ""); }, "THROWN: Cannot set client attribute. Illegal scope"},
        {[&] { self->deleteAttribute("n", "a*"); }, "THROWN: Cannot delete client attribute. Illegal scope"},
        {[&] { room->deleteAttribute("a|b"); }, "THROWN: Cannot delete attribute. Illegal name"},
    });
    EXPECT_EQ(self->getAttributes(), AttributeMap{});
}

TEST_F(Attributes, TheSelfClientHearsItsChangeBeforeTheRequestLeavesAndOnlyOnce) {
    int updates = 0;
    clients.self()->addEventListener(AttributeEvent::UPDATE, this, [&](const AttributeEvent& event) {
        ++updates;
        // Inside the listener nothing has been sent yet, so the local change and its event come
        // before the request. The server's echo then finds an equal value and is not announced a
        // second time.
        EXPECT_EQ(takeSent(), Frames{});
        EXPECT_EQ(event.getChangedAttr().byClient, syndar.self());
        EXPECT_EQ(event.getChangedAttr().scope, std::nullopt);
    });
    clients.self()->setAttribute("n", "v");
    receive({"u8", "", "1", "", "n", "v", "4"});

    EXPECT_EQ(updates, 1);
    EXPECT_THAT(takeLog(), HasSubstr("New attribute value for [n] matches old value. Not changed."));
}

TEST_F(Attributes, TheServersChangesReachTheOwnerThatTheOptionsName) {
    const auto room = enter("r");
    const auto account = logIn("ann");
    const auto roomUpdate = latest(*room, AttributeEvent::UPDATE);

    // The first two messages name both client "1" and ann, so the options decide: 12 goes to the
    // account, 4 to the client under the scope "r". The u9 for the room has no options field.
    receive({"u8", "", "1", "ann", "coins", "5", "12"});
    receive({"u8", "r", "1", "ann", "seat", "2", "4"});
    receive({"u9", "r", "7", "topic", "cards"});
    EXPECT_EQ(account->getAttributes(), (AttributeMap{{"coins", "5"}}));
    EXPECT_EQ(clients.self()->getAttributes(), (AttributeMap{{"r.seat", "2"}}));
    EXPECT_EQ(room->getAttribute("topic"), "cards");
    // The change names its sender by client ID, even though client "7" was never introduced here.
    EXPECT_EQ(roomUpdate->value().getChangedAttr().byClient->getClientID(), "7");

    // Removal follows the same division: 8 reaches the account and 0 the client.
    receive({"u81", "", "1", "ann", "coins", "8"});
    receive({"u81", "r", "1", "ann", "seat", "0"});
    receive({"u79", "r", "", "topic"});
    EXPECT_EQ(account->getAttributes(), AttributeMap{});
    EXPECT_EQ(clients.self()->getAttributes(), AttributeMap{});
    EXPECT_EQ(room->getAttributes(), AttributeMap{});
}

TEST_F(Attributes, ARoomsPasswordNeverReachesTheLog) {
    const auto room = enter("r");
    syndar.getLog().setLevel("DEBUG");
    // Two values are needed because a change message can quote the old value as well as the new
    // one. The third contains "|", so it is refused and takes the path that builds an error text.
    receive({"u9", "r", "", "_PASSWORD", "secret-one"});
    receive({"u9", "r", "", "_PASSWORD", "secret-two"});
    const std::string error = errorOf([&] { room->setRoomSettings({.password = "secret|three"}); });

    EXPECT_EQ(room->getAttribute("_PASSWORD"), "secret-two");
    EXPECT_THAT(error, HasSubstr("Illegal value"));
    // The first condition proves that the change was logged at all; without it, an empty log would
    // pass.
    EXPECT_THAT(error + takeLog(),
                testing::AllOf(HasSubstr("Setting attribute [_PASSWORD]"), Not(HasSubstr("secret"))));
}

TEST_F(Attributes, ErrorsThatQuoteTheHistoryDoNotCompound) {
    receive({"u8", "", "", "nobody", "n", "v", "8"});
    EXPECT_THAT(takeLog(), testing::AllOf(HasSubstr("update for  an unknown user account [nobody].\n"),
                                          HasSubstr("now connected and ready")));

    // Each error quotes the log's history. If it also quoted the histories inside earlier errors,
    // the text would roughly double each time, about 32,000-fold after 15 rounds, far beyond the
    // limit checked below.
    for (int i = 0; i < 15; ++i) {
        receive({"u8", "", "404", "", "n", "v", "4"});
    }
    EXPECT_THAT(syndar.getLog().getHistory().back(), HasSubstr("an unknown client [404]."));
    EXPECT_LT(syndar.getLog().getHistory().back().size(), 10'000U);
}

}  // namespace
}  // namespace syndar
