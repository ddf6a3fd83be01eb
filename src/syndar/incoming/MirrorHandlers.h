#pragma once

#include "syndar/incoming/MessageHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace syndar {

class AttributeManager;
class UserAccount;

/// The tables that make up `mirrorHandlers`. A message whose first argument is a request id serves two uses: with the
/// empty id it updates the mirror, with any other it answers a snapshot.
[[nodiscard]] std::vector<MessageHandler> roomHandlers();
[[nodiscard]] std::vector<MessageHandler> clientHandlers();
[[nodiscard]] std::vector<MessageHandler> accountHandlers();
[[nodiscard]] std::vector<MessageHandler> attributeHandlers();
[[nodiscard]] std::vector<MessageHandler> serverListHandlers();

/// For a room that the server says is gone.
void disposeRoomIfHeld(Syndar& syndar, const std::string& roomID);

/// The held or new account of the user id at `index`. For the empty id, warns that the message is ignored and gives
/// null.
[[nodiscard]] std::shared_ptr<UserAccount> requestNamedAccount(Syndar& syndar, const Message& message,
                                                               std::size_t index);

/// The attributes that a message of the form (scope, client id, user id, name, options, ...) is about: the account's
/// when the options mark them persistent, else the client's. The result keeps their owner alive, and is null as for
/// `requestNamedAccount`.
[[nodiscard]] std::shared_ptr<AttributeManager> requestClientAttributes(Syndar& syndar, const Message& message);

}  // namespace syndar
