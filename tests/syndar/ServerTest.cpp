#include "syndar/Server.h"

#include "support/syndar/SyndarFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace syndar {
namespace {

using namespace std::chrono_literals;
using support::Frames;
using testing::ElementsAre;

class ServerTest : public support::SyndarFixture {
protected:
    Server& server = syndar.getServer();
};

TEST_F(ServerTest, SendsItsRequests) {
    server.sendModuleMessage("Users", "list");
    server.sendModuleMessage("Users", "find", {{"id", "a|b"}, {"n", 0.25}, {"all", true}, {"none", std::nullopt}});
    server.sendMessage("");
    server.sendMessage("NEWS");
    server.sendMessage("NEWS", true, nullptr, {"x", 2});
    server.syncTime();
    server.watchForProcessedHRXs();
    server.stopWatchingForProcessedHRXs();
    server.resetHRXStats();
    server.clearModuleCache();
    EXPECT_EQ(takeSent(), (Frames{{"u71", "Users", "list"},
                                  {"u71", "Users", "find", "id|a|b", "n|0.25", "all|true", "none|null"},
                                  {"u57", "NEWS", "false", ""},
                                  {"u57", "NEWS", "true", "", "x", "2"},
                                  {"u19"},
                                  {"u159"},
                                  {"u162"},
                                  {"u157"},
                                  {"u153"}}));
}

TEST_F(ServerTest, CountsOnFromTheLastTimeUpdateOrElseFromTheConnectTime) {
    EXPECT_TRUE(std::isnan(server.getServerTime()));
    EXPECT_EQ(takeLog(), "WARN: Server time requested, but is unknown.\n");

    receive({"u50", "1000"});
    scheduler.advance(250ms);
    EXPECT_EQ(server.getServerTime(), 1250);

    connect();
    receive({"u8", "", "1", "", "_CT", "5000", "0"});
    scheduler.advance(40ms);
    EXPECT_EQ(server.getServerTime(), 5040);
}

TEST_F(ServerTest, WatchesFromASuccessfulResultUntilAStopOrADisconnect) {
    std::vector<std::string> results;
    for (const auto type :
         {ServerEvent::WATCH_FOR_PROCESSED_HRXS_RESULT, ServerEvent::STOP_WATCHING_FOR_PROCESSED_HRXS_RESULT,
          ServerEvent::RESET_HRX_STATS_RESULT}) {
        server.addEventListener(type, this, [&](const ServerEvent& event) {
            results.push_back(concatenate(event.getStatus(), ' ', server.isWatchingForProcessedHRXs()));
        });
    }
    for (const auto& frame : Frames{{"u160", "ALREADY_WATCHING"},
                                    {"u160", "SUCCESS"},
                                    {"u158", "SUCCESS"},
                                    {"u163", "ALREADY_WATCHING"},
                                    {"u163", "SUCCESS"},
                                    {"u160", "SUCCESS"}}) {
        receive(frame);
    }
    EXPECT_THAT(results,
                ElementsAre("ALREADY_WATCHING false", "SUCCESS true", "SUCCESS true", "SUCCESS false", "SUCCESS true"));
    EXPECT_EQ(takeLog(), "WARN: Unrecognized status code for u163.Status: [ALREADY_WATCHING].\n");

    syndar.disconnect();
    EXPECT_FALSE(server.isWatchingForProcessedHRXs());
}

TEST_F(ServerTest, ReadsProcessingRecordsInBothForms) {
    std::vector<HRXProcessingRecord> records{HRXProcessingRecord::deserialize("9||host|10|13.5|20|a|<!([cdata[x]])>")};
    server.addEventListener(ServerEvent::HRX_PROCESSED, this,
                            [&](const ServerEvent& event) { records.push_back(*event.getHRXProcessingRecord()); });
    receive({"u161", "9", "", "host", "10", "13.5", "20ms", "a|<!([CDATA[x]])>"});

    ASSERT_EQ(records.size(), 2U);
    for (const auto& record : records) {
        EXPECT_EQ(record.fromClientAddress, "host");
        EXPECT_EQ(record.queueDuration, 3.5);
        EXPECT_EQ(record.processingDuration, 6.5);
        EXPECT_EQ(record.HRXSource, "a|<![CDATA[x]]>");
    }
    EXPECT_TRUE(std::isnan(HRXProcessingRecord::deserialize("9|ann").queuedAt));
}

}  // namespace
}  // namespace syndar
