#pragma once

#include "platform/runtime/TextSocket.h"
#include "syndar/connections/Connection.h"

namespace syndar {

/// The persistent transport: one socket on which each frame travels as one zero-terminated XML document.
class XMLSocketConnection final : public Connection {
public:
    explicit XMLSocketConnection(std::string_view host = {}, int port = DEFAULT_PORT);

    void send(std::string_view data) override;
    void dispose() override;

private:
    void open() override;
    void deactivateConnection() override;
    void onSocketConnect();
    void onSocketData(const platform::TextSocketEvent& event);

    platform::TextSocket _socket;
};

}  // namespace syndar
