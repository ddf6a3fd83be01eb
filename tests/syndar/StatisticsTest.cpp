#include "syndar/Statistics.h"

#include "support/syndar/SyndarFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace syndar {
namespace {

using namespace std::chrono_literals;

class StatisticsTest : public support::SyndarFixture {
protected:
    Statistics& enabledStatistics() {
        syndar.enableStatistics();
        return *syndar.getStatistics();
    }

    Statistics& statistics = enabledStatistics();
};

TEST_F(StatisticsTest, SamplesRatesAndKeepsTheirPeaks) {
    connection->send(std::string(2046, 'x') + "é");
    connection->receiveText(std::string(1'536'000, 'x'));
    scheduler.advance(1s);
    EXPECT_EQ(statistics.getBytesSentPerSecond(), 2048);
    EXPECT_EQ(statistics.getKBSentPerSecond(), 2);
    EXPECT_EQ(statistics.getTotalMBReceived(), 1.5);
    EXPECT_EQ(statistics.getTotalKB(), 1502);
    EXPECT_EQ(statistics.getMessagesPerSecond(), 0);
    EXPECT_GT(statistics.getPeakMemoryMB(), 1);

    scheduler.advance(1s);
    EXPECT_EQ(statistics.getBytesPerSecond(), 0);
    EXPECT_EQ(statistics.getPeakBytesPerSecond(), 1'538'048);
}

TEST_F(StatisticsTest, CountsBytesOnlyWhileReadyAndNeverANegativeRate) {
    receive({"note"});
    scheduler.advance(1s);
    EXPECT_EQ(statistics.getPeakMessagesPerSecond(), 1);
    const double bytes = statistics.getTotalBytes();

    connect();
    scheduler.advance(1s);
    EXPECT_EQ(statistics.getTotalBytes(), bytes);
    EXPECT_EQ(statistics.getMessagesPerSecond(), 3);
    connection->send("four");
    EXPECT_EQ(statistics.getTotalBytesSent(), 4);
}

TEST_F(StatisticsTest, OnceDisabledResumesOnlyWhenStarted) {
    syndar.disableStatistics();
    syndar.enableStatistics();
    connection->send("four");
    scheduler.advance(1s);
    EXPECT_EQ(statistics.getPeakBytesPerSecond(), 0);

    statistics.start();
    connection->send("x");
    scheduler.advance(1s);
    EXPECT_EQ(statistics.getPeakBytesPerSecond(), 1);
}

}  // namespace
}  // namespace syndar
