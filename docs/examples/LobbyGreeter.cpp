// Joins the room "lobby", says hello, and prints what is said there until the link closes.

#include "platform/runtime/Application.h"
#include "platform/runtime/HttpClient.h"
#include "platform/runtime/LocalStores.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/SystemScheduler.h"
#include "syndar/MessageManager.h"
#include "syndar/Syndar.h"
#include "syndar/clients/IClient.h"
#include "syndar/rooms/Room.h"
#include "syndar/rooms/RoomManager.h"

#include <chrono>
#include <iostream>

namespace {

// Driven by the library's events: READY leads to join, JOIN to greet and a "CHAT" message to
// print, while CLOSE raises the flag that main polls. The library is held by reference and must
// outlive the greeter.
class LobbyGreeter final : public platform::Owner {
public:
    explicit LobbyGreeter(syndar::Syndar& library) : _library(library) {
        library.addEventListener(syndar::SyndarEvent::READY, this, &LobbyGreeter::join);
        library.addEventListener(syndar::SyndarEvent::CLOSE, this, [this] { _isDone = true; });
    }

    [[nodiscard]] bool isDone() const { return _isDone; }

private:
    // A closed link takes its rooms and message listeners with it, so both are set up at each READY.
    void join() {
        // Added before the join, so that nothing said on arrival is missed.
        _library.getMessageManager().addMessageListener("CHAT", {this, &LobbyGreeter::print}, {{"lobby"}});
        _lobby = _library.getRoomManager().joinRoom("lobby");
        _lobby->addEventListener(syndar::RoomEvent::JOIN, this, &LobbyGreeter::greet);
    }

    // Registered on the room that _lobby points to, so _lobby is set by the time this runs.
    void greet() { _lobby->sendMessage("CHAT", true, nullptr, {"Hello!"}); }

    void print(const syndar::Message& message) {
        // A message without a sending client is shown as coming from "server".
        std::cout << (message.fromClient ? message.fromClient->getClientID() : "server") << ": " << message[0] << '\n';
    }

    syndar::Syndar& _library;
    std::shared_ptr<syndar::Room> _lobby;
    bool _isDone = false;
};

}  // namespace

int main(int argc, char** argv) {
    // A wrong number of arguments and an unreadable port both leave this empty, so they end in the
    // same usage text and exit code 2. argv[2] is not read unless it was given.
    const auto port = argc == 4 ? platform::readInt(argv[2]) : std::nullopt;
    if (!port) {
        std::cerr << "usage: lobby-greeter HOST PORT DATA-FOLDER\n";
        return 2;
    }
    // Locals are destroyed in reverse order: the greeter goes before the library, and the library
    // before the scheduler, stores and HTTP client it was built on.
    const platform::Application application;
    platform::SystemScheduler scheduler;
    platform::LocalStores stores(argv[3]);
    platform::HttpClient http(scheduler);

    syndar::Syndar library(scheduler, stores, http);
    LobbyGreeter greeter(library);
    library.connect(argv[1], {*port});
    while (!greeter.isDone()) {
        platform::Application::processEvents(std::chrono::seconds{1});
    }
}
