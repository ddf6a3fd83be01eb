#include "syndar/snapshot/AccountSnapshot.h"

#include "syndar/hrx/HRX.h"

namespace syndar {

AccountSnapshot::AccountSnapshot(const std::string& userID)
    : Snapshot(HRX::GET_ACCOUNT_SNAPSHOT, Replies::DATA_AND_STATUS, {userID}) {}

OptionalText AccountSnapshot::getUserID() const {
    return _manifest ? _manifest->userID : std::nullopt;
}

OptionalText AccountSnapshot::getAttribute(const std::string& name, const OptionalText& scope) const {
    return _manifest ? _manifest->persistentAttributes->getAttribute(name, scope) : std::nullopt;
}

std::optional<AttributeMap> AccountSnapshot::getAttributes() const {
    return _manifest ? std::optional(_manifest->persistentAttributes->getAll()) : std::nullopt;
}

}  // namespace syndar
