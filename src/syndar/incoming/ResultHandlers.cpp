#include "syndar/incoming/ResultHandlers.h"

#include "syndar/Syndar.h"
#include "syndar/hrx/HRX.h"
#include "syndar/snapshot/SnapshotManager.h"

#include <utility>

namespace syndar {
namespace {

constexpr auto ROOM_SNAPSHOT_WARNING =
    "Unrecognized status code for {id}. Request ID: [{}], Room ID: [{}], status: [{}].";

void onSnapshotResult(Syndar& syndar, const Message& message) {
    syndar.getSnapshotManager().receiveSnapshotResult(message[0], statusOf(message));
}

std::vector<MessageHandler> snapshotResultHandlers() {
    return {
        result(HRX::GET_ROOM_SNAPSHOT_RESULT, 3,
               {{Status::ROOM_NOT_FOUND, Status::AUTHORIZATION_REQUIRED, Status::AUTHORIZATION_FAILED,
                 Status::PERMISSION_DENIED},
                ROOM_SNAPSHOT_WARNING},
               onSnapshotResult),
        {HRX::GET_CLIENTCOUNT_SNAPSHOT_RESULT, ArgumentCount::exactly(2), onSnapshotResult},
        {HRX::GET_HRX_STATS_SNAPSHOT_RESULT, ArgumentCount::exactly(2), onSnapshotResult},
        {HRX::GET_CLIENT_SNAPSHOT_RESULT, ArgumentCount::exactly(3), onSnapshotResult},
        {HRX::GET_ACCOUNT_SNAPSHOT_RESULT, ArgumentCount::exactly(3), onSnapshotResult},
    };
}

}  // namespace

std::vector<MessageHandler> resultHandlers() {
    return joinTables({roomResultHandlers(), accountResultHandlers(), clientResultHandlers(), attributeResultHandlers(),
                       snapshotResultHandlers()});
}

MessageHandler result(std::string_view id, std::size_t argumentCount, ExpectedStatuses expected,
                      std::function<void(Syndar&, const Message&)> handle) {
    return {id, ArgumentCount::exactly(argumentCount),
            [expected = std::move(expected), handle = std::move(handle)](Syndar& syndar, const Message& message) {
                if (expected.admit(syndar, message)) {
                    handle(syndar, message);
                }
            }};
}

}  // namespace syndar
