#pragma once

#include "server/games/Game.h"

#include <span>
#include <string>

/// Games on the wire: the move that comes in, and the documents that go out.
namespace tessaro::server {

struct ChatLine;

/// A game's id as the app knows it, which is also that of its room.
[[nodiscard]] std::string roomIDOf(GameID id);
[[nodiscard]] std::optional<GameID> gameOfRoom(std::string_view roomID);

/// The type and the cards of a move; for a joker swap, one card that holds only the cell. A text that is no move of
/// the `type` announced gives a move without a type, which no referee allows.
[[nodiscard]] MoveVO readMove(std::string_view type, std::string_view text);

/// A game from one player's side of the table.
struct GameView {
    const Game& game;
    AccountID viewer;

    /// Blank while the other seat is nobody's.
    Account opponent;
    WallTime now;
};

/// What a document has to tell of its game.
enum class News {
    /// How things stand. As an update it answers a move that was refused.
    None,
    Start,
    Move,
};

/// Also the form of an update of one entry.
[[nodiscard]] std::string gameListDocument(std::span<const GameView> views);

[[nodiscard]] std::string joinDocument(const GameView& view, News news, std::span<const ChatLine> chat);
[[nodiscard]] std::string updateDocument(const GameView& view, News news);
[[nodiscard]] std::string chatDocument(const ChatLine& line, AccountID viewer);

}  // namespace tessaro::server
