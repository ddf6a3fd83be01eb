/*
 * Joins the tables that keep the local mirror current and finds the account or attributes a
 * message is about.
 */
#include "syndar/incoming/MirrorHandlers.h"

#include "syndar/accounts/AccountManager.h"
#include "syndar/attributes/AttributeOptions.h"
#include "syndar/clients/ClientManager.h"
#include "syndar/utils/Fields.h"

namespace syndar {
namespace {

template <class Holder>
std::shared_ptr<AttributeManager> attributesOf(const std::shared_ptr<Holder>& holder) {
    // The pointer shares ownership with the holder but points at the attribute manager inside it,
    // so the holder lives as long as the result is kept. A null holder gives null.
    return {holder, holder ? &holder->getAttributeManager() : nullptr};
}

}  // namespace

std::vector<MessageHandler> mirrorHandlers() {
    return joinTables({roomHandlers(), clientHandlers(), accountHandlers(), attributeHandlers(), serverListHandlers()});
}

std::shared_ptr<UserAccount> requestNamedAccount(Syndar& syndar, const Message& message, std::size_t index) {
    auto account = syndar.getAccountManager().requestAccount(message[index]);
    if (!account) {
        syndar.getLog().warn("[CORE_MESSAGE_LISTENER] Received an empty user ID (", message.name,
                             "). Ignoring message.");
    }
    return account;
}

std::shared_ptr<AttributeManager> requestClientAttributes(Syndar& syndar, const Message& message) {
    // The options are at index 4 here, so a message with a value before them does not fit.
    if (hasFlag(message[4], AttributeOptions::FLAG_PERSISTENT)) {
        return attributesOf(requestNamedAccount(syndar, message, 2));
    }
    return attributesOf(syndar.getClientManager().requestClient(message[1]));
}

}  // namespace syndar
