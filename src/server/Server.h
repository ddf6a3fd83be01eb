#pragma once

#include "server/accounts/AccountService.h"
#include "server/games/GameService.h"
#include "server/modules/AccountModule.h"
#include "server/modules/GameModule.h"
#include "server/modules/Switchboard.h"
#include "server/net/OutputBudget.h"
#include "server/net/WebSite.h"
#include "server/storage/AccountStore.h"
#include "server/storage/ChatStore.h"
#include "server/storage/Database.h"
#include "server/storage/FileDrop.h"
#include "server/storage/FolderLock.h"
#include "server/storage/GameStore.h"

namespace tessaro::server {

struct Options;

/// The whole server but for its clock, its chance and its port.
class Server {
public:
    /// Opens the data folder. Throws if it cannot, as when another server has it.
    Server(const Options& options, Scheduler& scheduler, Chance chance);

    [[nodiscard]] LinkListener& links() { return _switchboard; }
    [[nodiscard]] HttpHandler& web() { return _web; }
    [[nodiscard]] const OutputBudget& output() const { return _output; }

    /// From now on the database's writes are gathered until `commitGathered`, which the event loop calls at the end of
    /// each of its turns, and the mail about them waits for it.
    void gatherCommits() {
        _database.gatherCommits();
        _mail.holdFiles();
    }

    /// False if the database lost what the turn wrote, or if the turn's mail could not be written and what it wrote was
    /// undone. The HTTP sessions that the turn sent frames to then end, since those frames wait for a poll that could
    /// come in a later turn, and so do the links of every request that the turn acted for, answered or not. The clocks
    /// that the turn checked or set are checked again soon against what was kept.
    [[nodiscard]] bool commitGathered();

private:
    FolderLock _lock;
    Database _database;
    AccountStore _accounts;
    GameStore _games;
    ChatStore _chat;
    FileDrop _mail;
    FileDrop _uploads;

    OutputBudget _output;
    Switchboard _switchboard;
    AccountService _accountService;
    GameService _gameService;
    AccountModule _accountModule;
    GameModule _gameModule;
    WebSite _web;
};

}  // namespace tessaro::server
