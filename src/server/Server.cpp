#include "server/Server.h"

#include "server/Options.h"
#include "server/base/Log.h"

#include <utility>

namespace tessaro::server {

Server::Server(const Options& options, Scheduler& scheduler, Chance chance)
    : _lock(options.dataFolder),
      _database(options.dataFolder / "tessaro.db", scheduler),
      _accounts(_database),
      _games(_database),
      _chat(_database),
      _mail(options.dataFolder / "mail", ".eml"),
      _uploads(options.dataFolder / "uploads", ".png", options.uploadCapacity),
      _output(options.net.unreadOutput),
      _switchboard(scheduler, options.net),
      _accountService(_accounts, scheduler, options.startingCoins),
      _gameService(_database, _accounts, _games, scheduler, std::move(chance), options.turnLengths,
                   [this](AccountID player, GameID game) { return _switchboard.clientIn(game, player) != nullptr; }),
      _accountModule(_switchboard, scheduler, _accountService, _accounts, _mail),
      _gameModule(_switchboard, scheduler, _gameService, _accounts, _games, _chat),
      _web(scheduler, _switchboard, _uploads, _output, options.maintenance) {}

// A change and the mail that tells of it are kept together or not at all, and a turn whose mail cannot be written is
// lost even if it wrote nothing else: an invitation's sender learns only so that it was not sent.
bool Server::commitGathered() {
    const bool isMailWritten = _mail.holdsAll();
    bool isKept = false;
    if (isMailWritten) {
        isKept = _database.commitGathered();
    } else {
        _database.rollBackGathered();
    }
    if (!isKept) {
        logLine("lost a turn, and closed the connections that it acted for: " +
                (isMailWritten ? _database.lossReason() : "a mail of the turn could not be written"));
    }
    _mail.releaseHeld(isKept);
    _web.endTurn(isKept);
    _switchboard.endTurn(isKept);
    _gameModule.endTurn(isKept);
    return isKept;
}

}  // namespace tessaro::server
