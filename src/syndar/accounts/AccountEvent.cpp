/*
 * Returns the event's account, but throws if a client dispatched the event, since its target is
 * then that client.
 */
#include "syndar/accounts/AccountEvent.h"

#include "syndar/Errors.h"
#include "syndar/clients/Client.h"

namespace syndar {

const std::shared_ptr<UserAccount>& AccountEvent::getAccount() const {
    if (_payload.dispatchingClient) {
        throw Error("[AccountEvent] Unexpected target type: " + _payload.dispatchingClient->toString());
    }
    return _payload.account;
}

}  // namespace syndar
