#pragma once

#include "support/syndar/SyndarFixture.h"
#include "syndar/Errors.h"
#include "syndar/accounts/AccountManager.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/rooms/RoomManager.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace support {

using Texts = std::vector<std::string>;

/// A test of the rooms, clients and accounts of a facade that is ready, as client "1".
class MirrorFixture : public SyndarFixture {
protected:
    /// The server places the current client in a room that it has not asked for.
    std::shared_ptr<syndar::Room> enter(const std::string& roomID) {
        receive({"u6", roomID});
        return rooms.getRoom(roomID);
    }

    std::shared_ptr<syndar::Client> addOccupant(const std::string& roomID, const std::string& clientID,
                                                const std::string& userID = "", const std::string& attributes = "") {
        receive({"u36", roomID, clientID, userID, attributes, ""});
        return clients.getInternalClient(clientID);
    }

    std::shared_ptr<syndar::UserAccount> logIn(const std::string& userID, const std::string& attributes = "") {
        receive({"u88", clients.self()->getClientID(), userID, attributes});
        return accounts.getAccount(userID);
    }

    /// The server reports the current client's update levels for a room.
    void reportLevels(const std::string& roomID, int levels) {
        receive({"u8", roomID, clients.self()->getClientID(), "", "_UL", std::to_string(levels), "0"});
    }

    /// Gives a place that holds a copy of the latest such event.
    template <class E>
    std::shared_ptr<std::optional<E>> latest(platform::EventDispatcher& source, platform::EventType<E> type) {
        auto place = std::make_shared<std::optional<E>>();
        // Weakly, since an event may refer to its source.
        source.addEventListener(type, this, [weakPlace = std::weak_ptr(place)](const E& event) {
            if (const auto held = weakPlace.lock()) {
                held->emplace(event);
            }
        });
        return place;
    }

    /// The text of the `Error` that `action` throws.
    static std::string errorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const syndar::Error& error) {
            return error.what();
        }
        return "nothing was thrown";
    }

    /// A request and the one frame that it must send.
    struct Request {
        std::function<void()> make;
        Frame frame;
    };

    void expectFrames(const std::vector<Request>& requests) {
        takeSent();
        for (const auto& [make, frame] : requests) {
            make();
            EXPECT_EQ(takeSent(), Frames{frame});
        }
    }

    /// A request that must send nothing, and a part of the log line or error that says why.
    struct Refusal {
        std::function<void()> make;
        std::string reason;
    };

    void expectRefusals(const std::vector<Refusal>& refusals) {
        takeSent();
        for (const auto& [make, reason] : refusals) {
            takeLog();
            const std::string error = errorOf(make);
            EXPECT_THAT("THROWN: " + error + "\n" + takeLog(), testing::HasSubstr(reason));
            EXPECT_EQ(takeSent(), Frames{}) << reason;
        }
    }

    syndar::RoomManager& rooms = syndar.getRoomManager();
    syndar::ClientManager& clients = syndar.getClientManager();
    syndar::AccountManager& accounts = syndar.getAccountManager();
};

}  // namespace support
