/*
 * Replaces a phone's facilities with objects that write down what the app asks as short texts, in
 * order, for a test to compare. Requests that expect an answer leave their callback behind, and
 * the test plays the device by calling answerSession or reply. A test can also break a facility at
 * any moment, after which the calls that are noted throw instead.
 */
#pragma once

#include "platform/extensions/AdvertExtension.h"
#include "platform/extensions/AnalyticsExtension.h"
#include "platform/extensions/FacebookExtension.h"
#include "platform/extensions/PushExtension.h"
#include "platform/extensions/RemoteNotifier.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace support {

/// Stand-ins for a phone's facilities. Each notes what it is asked, and the test answers for it.
struct FakeExtension {
    /// Throws instead if the facility is broken.
    void note(std::string call) {
        // Checked before the call is stored, so a failed call leaves no entry.
        if (isBroken) {
            throw std::runtime_error("The facility is broken");
        }
        calls.push_back(std::move(call));
    }

    // The map is sorted by key, so the text does not depend on the order of insertion: b=2 and a=1
    // give " a=1 b=2". The leading space lets the text follow a name directly, and an empty map
    // adds nothing.
    static std::string textOf(const std::map<std::string, std::string>& parameters) {
        std::string text;
        for (const auto& [key, value] : parameters) {
            text += ' ' + key + '=' + value;
        }
        return text;
    }

    std::vector<std::string> calls;
    bool isBroken = false;
};

struct FakeAdverts final : platform::AdvertExtension, FakeExtension {
    void setUnitID(std::string_view id) override { note("unit " + std::string(id)); }
    void setLiveMode() override { note("live"); }
};

struct FakeAnalytics final : platform::AnalyticsExtension, FakeExtension {
    void setIOSKey(std::string_view key) override { note("ios " + std::string(key)); }
    void setAndroidKey(std::string_view key) override { note("android " + std::string(key)); }
    void setAppVersion(std::string_view version) override { note("version " + std::string(version)); }
    void startSession() override { note("session"); }
    void setUserID(std::string_view id) override { note("user " + std::string(id)); }
    void logEvent(std::string_view name, const Parameters& parameters) override {
        note(std::string(name) + textOf(parameters));
    }
};

struct FakeAndroidPush final : platform::PushExtension, FakeExtension {
    void registerSender(std::string_view senderID) override { note("register " + std::string(senderID)); }
    void setIsInForeground(bool isInForeground) override { note(isInForeground ? "foreground" : "background"); }
};

// Has no list of calls and cannot be broken; a test reads the notifiers instead.
struct FakeApplePush final : platform::RemoteNotifications {
    struct Notifier final : platform::RemoteNotifier {
        // Replaces the earlier styles, so only the last subscription shows.
        void subscribeFor(const std::vector<std::string>& wanted) override { styles = wanted; }

        std::vector<std::string> styles;
    };

    [[nodiscard]] std::vector<std::string> supportedStyles() const override { return styles; }
    std::shared_ptr<platform::RemoteNotifier> createNotifier() override {
        // The list shares ownership, so a test can still read a notifier that the app has let go.
        return notifiers.emplace_back(std::make_shared<Notifier>());
    }

    std::vector<std::string> styles{"alert"};
    std::vector<std::shared_ptr<Notifier>> notifiers;
};

struct FakeFacebook final : platform::FacebookExtension, FakeExtension {
    void enableLogging() override { note("logging"); }
    void init(std::string_view appID) override { note("init " + std::string(appID)); }
    [[nodiscard]] bool isSessionOpen() const override { return hasSession; }
    [[nodiscard]] std::string accessToken() const override { return "token"; }
    // Not noted, so it works on a broken facility too.
    void closeSession() override { hasSession = false; }

    void openSession(const std::vector<std::string>& permissions,
                     std::function<void(const SessionAnswer&)> done) override {
        // Makes one entry for each permission. If broken, the first one throws and no callback is
        // kept; with an empty list nothing is noted and nothing throws.
        for (const auto& permission : permissions) {
            note("permission " + permission);
        }
        // There is room for one callback, so opening again replaces the one before.
        sessionCallback = std::move(done);
    }

    void requestGraph(std::string_view path, const Parameters& parameters, std::string_view method,
                      ReplyCallback done) override {
        note(std::string(method) + ' ' + std::string(path) + textOf(parameters));
        // Requests and dialogs share this queue, so replies must follow the order in which both
        // were made.
        waiting.push_back(std::move(done));
    }

    void showDialog(std::string_view name, const Parameters& parameters, ReplyCallback done) override {
        note(std::string(name) + textOf(parameters));
        waiting.push_back(std::move(done));
    }

    void answerSession(const SessionAnswer& answer) {
        // Set before the callback runs, so that isSessionOpen already agrees with the answer.
        hasSession = answer.success;
        sessionCallback(answer);
    }

    /// Answers the oldest open request or dialog.
    void reply(const platform::StoredValue& value) {
        // Throws std::out_of_range if nothing is open. The callback leaves the queue before it
        // runs, because it may itself make a request that joins the queue.
        const auto done = std::move(waiting.at(0));
        waiting.pop_front();
        done(value);
    }

    bool hasSession = false;
    std::function<void(const SessionAnswer&)> sessionCallback;
    std::deque<ReplyCallback> waiting;
};

}  // namespace support
