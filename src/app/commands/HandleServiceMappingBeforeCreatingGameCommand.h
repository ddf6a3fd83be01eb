#pragma once

#include "app/commands/RunTimeMappings.h"
#include "app/events/CreateGameEvent.h"
#include "app/events/JoinOrLeaveRoomEvent.h"
#include "app/models/IConnectionServiceModel.h"
#include "app/models/IConnectionStateModel.h"
#include "platform/injection/Command.h"
#include "platform/runtime/Scheduler.h"

namespace tessaro {

/// Binds the right game service before a game is created or joined, after a local game is left, and on a Reconnect.
class HandleServiceMappingBeforeCreatingGameCommand final : public platform::Command<> {
public:
    HandleServiceMappingBeforeCreatingGameCommand(IConnectionServiceModel& services,
                                                  IConnectionStateModel& connectionState, RunTimeMappings& mappings,
                                                  platform::Scheduler& scheduler)
        : _services(services), _connectionState(connectionState), _mappings(mappings), _scheduler(scheduler) {}

    void execute(const platform::Event& event) override;

private:
    enum class Game { Local, Online };

    void create(const CreateGameEvent& request);
    void join(const JoinOrLeaveRoomEvent& request);
    /// False if the link turns out to be lost, in which case the offline switch follows in place of the game.
    [[nodiscard]] bool bindServiceFor(Game game);
    void mapPassAndPlay();
    void mapSyndar();
    void reportLostLink();

    IConnectionServiceModel& _services;
    IConnectionStateModel& _connectionState;
    RunTimeMappings& _mappings;
    platform::Scheduler& _scheduler;
};

}  // namespace tessaro
