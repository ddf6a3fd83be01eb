#pragma once

#include "syndar/hrx/Message.h"

#include <string_view>

namespace syndar {

class Syndar;

/// How the sender of an application's message addressed it.
struct ReceiveMessageBroadcastType final {
    static constexpr std::string_view TO_SERVER = "0";
    static constexpr std::string_view TO_ROOMS = "1";
    static constexpr std::string_view TO_CLIENTS = "2";
};

/// Takes an application's message out of its RECEIVE_MESSAGE envelope and hands it to the listeners of its name.
void deliverApplicationMessage(Syndar& syndar, const Message& envelope);

}  // namespace syndar
