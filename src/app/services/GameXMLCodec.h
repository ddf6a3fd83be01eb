#pragma once

#include "app/vos/ChatMessageVO.h"
#include "app/vos/ScoreVO.h"
#include "platform/runtime/XmlElement.h"
#include "tessaro/vo/HandVO.h"
#include "tessaro/vo/gamevo/GameVO.h"
#include "tessaro/vo/gamevo/MoveVO.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// Reads the game server's documents into the game's records, and writes a move as the room expects it.
///
/// A reply is a document element of any name that holds `message` elements, each saying in its `type` what it holds.
/// Values are read leniently: a missing text is empty, a missing or malformed integer is 0, and a flag is set only by
/// the exact text "true". Suits and pips are kept as the server gives them; whoever looks them up checks their range.
class GameXMLCodec {
public:
    /// What a join result holds. The move and the chat are none unless the document had a section for them.
    struct JoinResult {
        std::shared_ptr<GameVO> game;
        std::optional<MoveVO> move;
        std::optional<std::vector<ChatMessageVO>> chat;
    };

    /// What an update of the open game holds. The move is none unless the update reports a turn.
    struct GameUpdate {
        std::shared_ptr<GameVO> game;
        std::optional<MoveVO> move;
    };

    /// The first `message` of that type, or a missing element.
    [[nodiscard]] static platform::XmlElement section(const platform::XmlElement& document, std::string_view type);
    [[nodiscard]] static std::vector<platform::XmlElement> sections(const platform::XmlElement& document,
                                                                    std::string_view type);

    [[nodiscard]] static std::string text(const platform::XmlElement& element) { return element.text(); }
    [[nodiscard]] static std::string text(const std::optional<std::string>& attribute);
    [[nodiscard]] static int integer(const std::string& text);
    [[nodiscard]] static int integer(const std::optional<std::string>& attribute);
    [[nodiscard]] static int integer(const platform::XmlElement& element) { return integer(element.text()); }
    [[nodiscard]] static double number(const std::string& text);
    [[nodiscard]] static bool flag(const std::string& text) { return text == "true"; }
    [[nodiscard]] static bool flag(const std::optional<std::string>& attribute);
    [[nodiscard]] static bool flag(const platform::XmlElement& element) { return flag(element.text()); }

    /// Each child element is a card, whatever its name. A missing holder gives no cards.
    [[nodiscard]] static CardList parseXMLToCardVOs(const platform::XmlElement& holder);
    /// Takes a section's boardStatus/lastTurn; without one the move is blank.
    [[nodiscard]] static MoveVO parseXMLToMoveVO(const platform::XmlElement& lastTurn);
    [[nodiscard]] static std::vector<HandVO> parseXMLToVectorOfHandVO(const platform::XmlElement& hands);
    /// In document order; the chat event sorts them.
    [[nodiscard]] static std::vector<ChatMessageVO> parseXMLToChatVOs(const platform::XmlElement& holder);
    [[nodiscard]] static std::vector<ScoreVO> parseXMLToScoreVOs(const platform::XmlElement& holder);

    /// A "gameDetails" section of the game list or of a list update.
    [[nodiscard]] static std::shared_ptr<GameVO> readGameListEntry(const platform::XmlElement& section);
    [[nodiscard]] static JoinResult readJoinResult(const platform::XmlElement& document);
    [[nodiscard]] static GameUpdate readGameUpdate(const platform::XmlElement& document);

    [[nodiscard]] static std::string parseCardVOsToXML(const CardList& cards);
    /// None for a joker swap without a card, which names no cell.
    [[nodiscard]] static std::optional<std::string> parseMoveVOtoXML(const MoveVO& move);
};

}  // namespace tessaro
