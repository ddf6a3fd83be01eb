/*
 * Keeps the addresses assigned to requested hosts in two places: a map for the current attempt and
 * a store whose entries carry an expiry time. Reads prefer the map and remove a stored entry found
 * to be invalid or expired; `tryNextConnection` empties the map before each attempt.
 */
#include "syndar/Syndar.h"
#include "syndar/connections/ConnectionManager.h"
#include "syndar/logger/Logger.h"
#include "syndar/utils/HostName.h"
#include "syndar/utils/LocalData.h"
#include "syndar/utils/MemoryStore.h"

#include <cmath>

namespace syndar {

namespace {

constexpr const char* AFFINITY_RECORD = "affinity";

// A double, so that infinite or NaN minutes carry through the sum in `setAffinity` and can be
// detected there.
double wallMilliseconds(const Syndar& syndar) {
    return static_cast<double>(syndar.getScheduler().wallTime().time_since_epoch().count());
}

}  // namespace

std::string ConnectionManager::getAffinity(const std::string& requestedHost) {
    if (const auto found = _affinityOfThisAttempt.find(requestedHost); found != _affinityOfThisAttempt.end()) {
        return found->second;
    }
    const platform::StoredValue entry = _affinityData->read(AFFINITY_RECORD, requestedHost);
    if (entry.isNone()) {
        return requestedHost;
    }
    std::string address = entry["address"].asText().value_or("");
    // Checked on reading too, because a stored entry need not have come through `setAffinity` of
    // this manager.
    if (!isHostName(address)) {
        // Both this case and expiry fall through to the removal below.
        _log.warn(TAG, "Invalid affinity address stored for host [", requestedHost, "]. Removing affinity.");
    } else if (entry["until"].asNumber() > wallMilliseconds(_syndar)) {
        return address;
    } else {
        _log.warn(TAG, "Affinity duration expired for address [", address, "], host [", requestedHost,
                  "]. Removing affinity.");
    }
    clearAffinity(requestedHost);
    return requestedHost;
}

void ConnectionManager::setAffinity(const std::string& requestedHost, const std::string& address, double minutes) {
    if (!isHostName(address)) {
        _log.warn(TAG, "Invalid affinity address [", address, "] ignored for supplied host [", requestedHost, "].");
        return;
    }
    // Five minutes add 300000. Zero or negative minutes are finite too: the entry is stored, but
    // counts as expired when next read.
    const double until = wallMilliseconds(_syndar) + minutes * 60 * 1000;
    if (std::isfinite(until)) {
        // Otherwise an address left from this attempt would hide the stored one.
        _affinityOfThisAttempt.erase(requestedHost);
        _affinityData->write(AFFINITY_RECORD, requestedHost,
                             platform::StoredValue::record({{"address", address}, {"until", until}}));
    } else {
        // Removes the stored entry as well, so that an older address does not return once this
        // attempt is over.
        clearAffinity(requestedHost);
        _affinityOfThisAttempt[requestedHost] = address;
    }
    _log.info(TAG, "Assigning affinity address [", address, "] for supplied host [", requestedHost,
              "]. Duration (minutes): ", minutes);
}

void ConnectionManager::clearAffinity(const std::string& requestedHost) {
    _affinityOfThisAttempt.erase(requestedHost);
    _affinityData->remove(AFFINITY_RECORD, requestedHost);
}

// Replaces the store without copying its entries. Local affinity starts empty, and addresses held
// for the current attempt remain.
void ConnectionManager::setGlobalAffinity(bool isGlobal) {
    if (isGlobal) {
        _log.info(TAG, "Global server affinity selected. Using current environment's shared server affinity.");
        _affinityData = std::make_unique<LocalData>(_syndar.getLocalStores());
    } else {
        _log.info(TAG, "Local server affinity selected. The current client will maintain its own, individual server "
                       "affinity.");
        _affinityData = std::make_unique<MemoryStore>();
    }
}

}  // namespace syndar
