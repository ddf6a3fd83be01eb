/*
 * Sends the qualifier and the flag, spelled "true" or "false", as the request's two arguments.
 */
#include "syndar/snapshot/RoomListSnapshot.h"

#include "syndar/hrx/HRX.h"
#include "syndar/utils/Concatenate.h"

namespace syndar {

RoomListSnapshot::RoomListSnapshot(const std::string& qualifier, bool recursive)
    : Snapshot(HRX::GET_ROOMLIST_SNAPSHOT, Replies::DATA, {qualifier, concatenate(recursive)}) {}

}  // namespace syndar
