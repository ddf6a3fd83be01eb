/*
 * Answers with the carried client's ID, else with the payload's own.
 */
#include "syndar/clients/ClientEvent.h"

#include "syndar/clients/IClient.h"

namespace syndar {

OptionalText ClientEvent::getClientID() const {
    return getClient() ? getClient()->getClientID() : _payload.clientID;
}

}  // namespace syndar
