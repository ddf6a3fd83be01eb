#pragma once

#include "platform/events/Owner.h"
#include "syndar/MessageManager.h"
#include "syndar/Syndar.h"
#include "syndar/logger/Logger.h"

#include <string_view>

namespace syndar {

/// How a room, a client or an account reaches the library. An application may hold those for longer than the facade
/// lives, so this is a weak reference, and without a facade its operations do nothing.
class SyndarRef {
public:
    SyndarRef() = default;
    explicit SyndarRef(Syndar& syndar) : _syndar(&syndar), _lifetime(syndar) {}

    explicit operator bool() const { return _lifetime.isAlive(); }
    /// Only while the facade lives.
    Syndar* operator->() const { return _syndar; }

    void send(std::string_view id, const auto&... arguments) const {
        if (*this) {
            _syndar->getMessageManager().sendHRX(id, arguments...);
        }
    }

    void error(const auto&... pieces) const {
        withLog([&](Logger& log) { log.error(pieces...); });
    }

    void warn(const auto&... pieces) const {
        withLog([&](Logger& log) { log.warn(pieces...); });
    }

    void info(const auto&... pieces) const {
        withLog([&](Logger& log) { log.info(pieces...); });
    }

    void debug(const auto&... pieces) const {
        withLog([&](Logger& log) { log.debug(pieces...); });
    }

private:
    void withLog(const auto& write) const {
        if (*this) {
            write(_syndar->getLog());
        }
    }

    Syndar* _syndar = nullptr;
    platform::OwnerRef _lifetime;
};

}  // namespace syndar
