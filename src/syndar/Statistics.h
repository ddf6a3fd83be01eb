/*
 * Offers traffic, message, client and memory figures, most of them as plain reads of one `Figures`
 * value. Connection listeners raise the byte totals there and a timer updates the rates and peaks,
 * so totals can move between samples while rates cannot. The KB and MB forms are converted from
 * bytes at each call and never stored. Message counts, client counts and current memory are looked
 * up when asked for.
 */
#pragma once

#include "platform/events/Owner.h"
#include "platform/events/Subscription.h"
#include "platform/runtime/Scheduler.h"

namespace syndar {

class Syndar;

/// Samples the traffic of a ready link, and the memory in use, once a second.
///
/// Byte totals and peaks run from the last `start`, rates are those of the last sample. A kilobyte is 1,024 bytes and a
/// megabyte 1,000 kilobytes; both are rounded down to two decimals.
class Statistics final : public platform::Owner {
public:
    /// Starts sampling.
    explicit Statistics(Syndar& syndar);

    /// Both clear the figures.
    void start();
    void stop();

    [[nodiscard]] double getTotalBytesSent() const { return _figures.totalSent; }
    // Rounded down, so 1,535 bytes read as 1.49 KB and anything under 11 bytes as 0.
    [[nodiscard]] double getTotalKBSent() const { return toKB(getTotalBytesSent()); }
    [[nodiscard]] double getTotalMBSent() const { return toMB(getTotalBytesSent()); }

    [[nodiscard]] double getTotalBytesReceived() const { return _figures.totalReceived; }
    [[nodiscard]] double getTotalKBReceived() const { return toKB(getTotalBytesReceived()); }
    [[nodiscard]] double getTotalMBReceived() const { return toMB(getTotalBytesReceived()); }

    // Exact, unlike the KB and MB totals below, which can fall short of a conversion of this sum.
    [[nodiscard]] double getTotalBytes() const { return getTotalBytesSent() + getTotalBytesReceived(); }
    /// This and the next add the two rounded figures.
    [[nodiscard]] double getTotalKB() const;
    [[nodiscard]] double getTotalMB() const;

    [[nodiscard]] double getBytesPerSecond() const { return _figures.bothWays.rate; }
    // Converts a rate that is already rounded to whole bytes, so the two roundings add up.
    [[nodiscard]] double getKBPerSecond() const { return toKB(getBytesPerSecond()); }
    [[nodiscard]] double getMBPerSecond() const { return toMB(getBytesPerSecond()); }

    [[nodiscard]] double getBytesSentPerSecond() const { return _figures.sent.rate; }
    [[nodiscard]] double getKBSentPerSecond() const { return toKB(getBytesSentPerSecond()); }
    [[nodiscard]] double getMBSentPerSecond() const { return toMB(getBytesSentPerSecond()); }

    [[nodiscard]] double getBytesReceivedPerSecond() const { return _figures.received.rate; }
    [[nodiscard]] double getKBReceivedPerSecond() const { return toKB(getBytesReceivedPerSecond()); }
    [[nodiscard]] double getMBReceivedPerSecond() const { return toMB(getBytesReceivedPerSecond()); }

    // The highest combined rate of a single sample, not the sum of the two peaks below. If 100
    // bytes went out in one second and 100 came in during another, this is 100.
    [[nodiscard]] double getPeakBytesPerSecond() const { return _figures.bothWays.peak; }
    [[nodiscard]] double getPeakKBPerSecond() const { return toKB(getPeakBytesPerSecond()); }
    [[nodiscard]] double getPeakMBPerSecond() const { return toMB(getPeakBytesPerSecond()); }

    [[nodiscard]] double getPeakBytesSentPerSecond() const { return _figures.sent.peak; }
    [[nodiscard]] double getPeakKBSentPerSecond() const { return toKB(getPeakBytesSentPerSecond()); }
    [[nodiscard]] double getPeakMBSentPerSecond() const { return toMB(getPeakBytesSentPerSecond()); }

    [[nodiscard]] double getPeakBytesReceivedPerSecond() const { return _figures.received.peak; }
    [[nodiscard]] double getPeakKBReceivedPerSecond() const { return toKB(getPeakBytesReceivedPerSecond()); }
    [[nodiscard]] double getPeakMBReceivedPerSecond() const { return toMB(getPeakBytesReceivedPerSecond()); }

    // Measured at the call, whether or not sampling runs.
    [[nodiscard]] double getTotalMemoryBytes() const;
    [[nodiscard]] double getTotalMemoryKB() const { return toKB(getTotalMemoryBytes()); }
    [[nodiscard]] double getTotalMemoryMB() const { return toMB(getTotalMemoryBytes()); }

    // The highest value seen by a sample. It is 0 until the first one, and a rise and fall between
    // two samples goes unnoticed, so it can be below the current use.
    [[nodiscard]] double getPeakMemoryBytes() const { return _figures.peakMemory; }
    [[nodiscard]] double getPeakMemoryKB() const { return toKB(getPeakMemoryBytes()); }
    [[nodiscard]] double getPeakMemoryMB() const { return toMB(getPeakMemoryBytes()); }

    /// The message totals are the message manager's, which start again with each connection.
    [[nodiscard]] int getTotalMessages() const { return getTotalMessagesSent() + getTotalMessagesReceived(); }
    [[nodiscard]] int getTotalMessagesSent() const;
    [[nodiscard]] int getTotalMessagesReceived() const;
    [[nodiscard]] double getMessagesPerSecond() const { return _figures.messages.rate; }
    // The peak is already a whole number, so the cast drops no fraction.
    [[nodiscard]] int getPeakMessagesPerSecond() const { return static_cast<int>(_figures.messages.peak); }

    [[nodiscard]] int getCurrentNumClientsConnected() const;
    [[nodiscard]] int getLifetimeNumClientsConnected() const;

    // For the library's own use.

    void setSyndar(Syndar& syndar);

private:
    /// The rate at which one total grows.
    struct Series {
        // `total` is the running total and not the growth, which is worked out against `base`.
        // `elapsed` must not be zero, as the rate is divided by it.
        void sample(double total, platform::Milliseconds elapsed);

        // The total at the previous sample.
        double base = 0;
        // Per second, rounded to a whole number.
        double rate = 0;
        double peak = 0;
    };

    // Everything that `stop` clears, held together so that one assignment resets it. The byte
    // totals are written by the connection listeners and the rest by `start` and `sample`.
    struct Figures {
        double totalSent = 0;
        double totalReceived = 0;
        double peakMemory = 0;
        platform::Milliseconds lastSampleTime{};
        Series messages;
        Series sent;
        Series received;
        // Sampled from the sum of both directions, since its peak cannot be derived from the other
        // two.
        Series bothWays;
    };

    static double toKB(double bytes);
    static double toMB(double bytes);

    // Moves the byte counting to the connection that is active now, or to none.
    void hearActiveConnection();
    void sample();

    // A pointer so that `setSyndar` can replace it. The constructor sets it before anything reads
    // it.
    Syndar* _syndar = nullptr;
    // Kept apart from the connection's listeners, which are renewed at every READY and DISCONNECT
    // while these stay until `setSyndar` is called again.
    platform::Subscription _managerListeners;
    platform::Subscription _connectionListeners;
    platform::Timer _timer;
    // Listeners hold references into this member, so it may be reassigned but must not move to
    // another address while they are registered.
    Figures _figures;
};

}  // namespace syndar
