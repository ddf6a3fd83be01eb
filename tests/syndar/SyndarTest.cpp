#include "syndar/Syndar.h"

#include "support/platform/LoopbackPeer.h"
#include "support/platform/WaitUntil.h"
#include "support/syndar/SyndarFixture.h"
#include "syndar/Server.h"
#include "syndar/connections/ConnectionManager.h"
#include "syndar/connections/ConnectionMonitor.h"
#include "syndar/logger/Logger.h"
#include "syndar/rooms/RoomManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace syndar {
namespace {

using namespace std::chrono_literals;
using support::waitUntil;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class SyndarTest : public support::SyndarFixture {
protected:
    SyndarTest() {
        record("", syndar, SyndarEvent::READY, SyndarEvent::CLOSE, SyndarEvent::PROTOCOL_INCOMPATIBLE,
               SyndarEvent::CONNECT_REFUSED);
    }

    std::vector<std::string> connections() const {
        std::vector<std::string> texts;
        for (const auto& each : syndar.getConnectionManager().getConnections()) {
            texts.push_back(concatenate(each->getType(), ' ', each->getRequestedHost(), ':', each->getPort()));
        }
        return texts;
    }

    void loadConfigFile(std::string_view text) {
        support::writeFile(folder.path() / "config.xml", text);
        syndar.loadConfig((folder.path() / "config.xml").string());
        scheduler.advance(0ms);
    }
};

TEST_F(SyndarTest, BuildsSocketsAheadOfHttpAndClosesTheOldLink) {
    syndar.setServer("h", {1, 65536});
    EXPECT_THAT(connections(), ElementsAre("XMLSOCKET h:1", "XMLSOCKET h:65536", "HTTP h:1", "HTTP h:65536"));
    EXPECT_THAT(takeEvents(), ElementsAre("CLOSE"));

    syndar.disableHTTPFailover();
    syndar.setServer("g", {65537});
    EXPECT_THAT(connections(), ElementsAre("XMLSOCKET g:80"));
    EXPECT_THAT(takeLog(), HasSubstr("Illegal port specified [65537]. Must be greater than 0 and less than 65537."));

    syndar.connect("h", {});
    EXPECT_THAT(takeEvents(), IsEmpty());
    syndar.disconnect();
    EXPECT_THAT(takeEvents(), ElementsAre("CLOSE"));
}

TEST_F(SyndarTest, LetsTheServerNamedByACloseListenerWin) {
    syndar.addEventListener(SyndarEvent::CLOSE, this, [this] { syndar.setServer("later", {2}); });
    syndar.connect("earlier", {1});
    EXPECT_THAT(connections(), ElementsAre("XMLSOCKET later:2", "HTTP later:2"));
}

TEST_F(SyndarTest, HasCleanedUpByTheTimeItCloses) {
    receive({"u6", "lobby"});
    EXPECT_EQ(syndar.getSessionID(), "session-1");
    syndar.addEventListener(SyndarEvent::CLOSE, this, [this] {
        EXPECT_EQ(syndar.self(), nullptr);
        EXPECT_EQ(syndar.getSessionID(), "");
        EXPECT_EQ(syndar.getRoomManager().getRoom("lobby"), nullptr);
    });
    connection->closeFromServer();
    EXPECT_THAT(takeEvents(), ElementsAre("CLOSE"));
    EXPECT_EQ(syndar.getServer().getVersion(), "Scripted 1.0");
}

TEST_F(SyndarTest, ReportsAnIncompatibleProtocolAndGoesOn) {
    syndar.connect();
    receive({"u66", "9", "s", "2.0.0", "FALSE"});
    receive({"u66", "9", "s", "2.0.0", "false"});
    receive({"u63"});
    EXPECT_THAT(takeEvents(), ElementsAre("CLOSE", "PROTOCOL_INCOMPATIBLE", "READY"));
}

TEST_F(SyndarTest, StopsReconnectingOnceRefused) {
    std::optional<ConnectionRefusal> refusal;
    syndar.addEventListener(SyndarEvent::CONNECT_REFUSED, this,
                            [&](const SyndarEvent& event) { refusal = event.getConnectionRefusal(); });
    syndar.getConnectionMonitor().setAutoReconnectFrequency(1s);
    syndar.connect();
    receive({"u164", "BANNED", "1000|60|rude"});
    connection->closeFromServer();

    EXPECT_TRUE(scheduler.isIdle());
    ASSERT_TRUE(refusal);
    EXPECT_EQ(concatenate(refusal->bannedAt, ' ', refusal->banDuration, ' ', refusal->banReason), "1000 60 rude");
}

TEST_F(SyndarTest, DisposesFromInsideAMessageAndStaysClosed) {
    syndar.enableStatistics();
    syndar.getConnectionMonitor().setAutoReconnectFrequency(1s);
    syndar.addEventListener(SyndarEvent::CLOSE, this, [this] { syndar.connect("again", {1}); });
    syndar.getRoomManager().addEventListener(RoomManagerEvent::ROOM_ADDED, this, [this] { syndar.dispose(); });
    receive({"u6", "lobby"});
    syndar.dispose();

    EXPECT_THAT(takeEvents(), ElementsAre("CLOSE"));
    EXPECT_THAT(connections(), IsEmpty());
    EXPECT_TRUE(scheduler.isIdle());
}

TEST_F(SyndarTest, AppliesAConfigurationInAnyCaseAndAddsItsConnections) {
    support::LoopbackPeer web;
    syndar.loadConfig(web.url("/config.xml"));
    web.respond(web.receiveRequest(), R"(<?xml version="1.0"?>
        <Any><LogLevel>warn</LogLevel><ReadyTimeout>4000.9</ReadyTimeout>
            <autoReconnectFrequency>2000</autoReconnectFrequency><connectionTimeout>30000</connectionTimeout>
            <heartbeatFrequency>100</heartbeatFrequency><heartbeatFrequency>200</heartbeatFrequency>
            <Connections>
                <a HOST="A" Port="1x"/>
                <b host="b" port="2" type="http" sendDelay="0"/>
                <c host="c" port="3" type="pigeon"/>
                <d host="d" port="4" type="XmlSocket"/>
            </Connections></Any>)");
    ASSERT_TRUE(waitUntil([&] { return !syndar.isReady(); }));

    EXPECT_EQ(syndar.getLog().getLevel(), "WARN");
    EXPECT_EQ(syndar.getConnectionManager().getReadyTimeout(), 4s);
    EXPECT_EQ(syndar.getConnectionManager().getInProgressConnection(), connection);
    EXPECT_EQ(syndar.getConnectionMonitor().getAutoReconnectFrequency(), 2s);
    EXPECT_EQ(syndar.getConnectionMonitor().getConnectionTimeout(), 30s);
    EXPECT_EQ(syndar.getConnectionMonitor().getHeartbeatFrequency(), 10s);
    EXPECT_THAT(connections(),
                ElementsAre("XMLSOCKET scripted.test:80", "XMLSOCKET A:1", "HTTP A:1", "HTTP b:2", "XMLSOCKET d:4"));
    EXPECT_THAT(takeLog(), EndsWith("ERROR: [SYNDAR] Error parsing connection in Syndar configuration file: "
                                    "[<b host=\"b\" port=\"2\" type=\"http\" senddelay=\"0\"/>].\n"
                                    "ERROR: [SYNDAR] Unrecognized connection type in Syndar configuration file: "
                                    "[PIGEON]. Connection ignored.\n"));
}

TEST_F(SyndarTest, OnlyLogsAConfigurationThatItCannotUse) {
    loadConfigFile("<a><b></a>");
    EXPECT_THAT(takeLog(), HasSubstr("ERROR: [SYNDAR] Could not parse configuration file."));
    loadConfigFile("<a/>");
    EXPECT_THAT(takeLog(), EndsWith("WARN: Invalid log level specified: \n"
                                    "ERROR: [SYNDAR] No connections specified in Syndar configuration file.\n"));
    syndar.loadConfig("file://" + (folder.path() / "missing.xml").string());
    scheduler.advance(0ms);
    EXPECT_THAT(takeLog(), HasSubstr("FATAL: [SYNDAR] Configuration file could not be loaded due to IO error."));
    syndar.loadConfig("ftp://example.org/config.xml");
    EXPECT_THAT(takeLog(), HasSubstr("FATAL: [SYNDAR] Configuration file could not be loaded. Security error."));
    EXPECT_THAT(takeEvents(), IsEmpty());
}

}  // namespace
}  // namespace syndar
