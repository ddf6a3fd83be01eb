/*
 * Holds the longer texts of the app: the game creation pages, the credits, the rules and the about
 * panels. Texts that quote a stake, cost or table fee are strings put together at start-up from
 * the game constants, so those figures follow the rules of the game. The rest are plain literals,
 * and the card values, penalties and turn times in them have to be changed by hand.
 */
#include "app/constants/TessaroCopyConstants.h"

#include "tessaro/constants/TessaroGameConstants.h"

namespace tessaro {
namespace {

namespace Game = TessaroGameConstants;

std::string coins(int count) {
    return std::to_string(count) + " coins";
}

std::string percentage(double fraction) {
    return std::to_string(static_cast<int>(fraction * 100)) + "%";
}

// The mode opens the sentence, so it is passed with a capital letter.
std::string betText(const std::string& mode, int stake, double tableFee) {
    return mode + " games require a bet of " + coins(stake) + ".\nThe winner receives the pot (minus a " +
           percentage(tableFee) +
           " table fee), and each player's end of game score is converted into points towards their ranking.\n\n";
}

// Shared by the ranked and the adrenaline paragraph of the third about text. It starts a new
// sentence and ends without a line break, so the caller supplies the space before it and the gap
// after it.
std::string potText(int stake, double tableFee) {
    return "If your time runs out, your turn is passed. Each player bets " + coins(stake) +
           ", and the winner takes the pot less a " + percentage(tableFee) +
           " table fee. Win or lose, your final total becomes experience towards your rank.";
}

}  // namespace

// This string and the others put together with coins are initialised at run time, before main. A
// static object in another source file must not read them in its own initialiser, because the
// order between files is not fixed.
const std::string TessaroCopyConstants::CREATE_GAME_FRIENDLY_TEXT =
    "Friendly games cost " + coins(Game::FRIENDLY_GAME_COST) +
    " and player's scores are not converted into points for ranking. \n\n How do you want to find your opponent?\n\n";

const std::string TessaroCopyConstants::CREATE_GAME_RANKED_TEXT =
    betText("Ranked", Game::RANKED_GAME_STAKE, Game::RANKED_TABLE_FEE);

const std::string TessaroCopyConstants::CREATE_GAME_ADRENALINE_TEXT =
    betText("Adrenaline", Game::ADRENALINE_GAME_STAKE, Game::ADRENALINE_TABLE_FEE);

// A literal behind a constant pointer needs no code to run at start-up, so unlike the assembled
// strings it can be read at any time.
const char* const TessaroCopyConstants::CREDITS_TEXT =
    "Game design\nThe Tessaro team\n(lovers of poker and crosswords)\n\n"
    "Programming, design and development\nThe Tessaro developers\n\n"
    "Special thanks\nTo the makers of the Quicksand, Roboto Slab and Lobster typefaces, and of the free software "
    "that this game stands on.\n\n"
    "And a big thank you to our volunteer testers, who laid every hand, found every corner of the board and still "
    "asked for one more game.";

// Font tags colour the examples, and each coloured run ends with a tag that sets white again.
// Leave that tag out and the text after it keeps the colour of the example. The rules add bonus
// squares within a line, so an x2 and an x3 covered in the same turn make x5.
const char* const TessaroCopyConstants::HOW_TO_PLAY_PANEL_CONTENT_1 =
    "Two packs are shuffled together. Seven cards are dealt across the centre of the board, the VREL, and seven to "
    "each player's rack.\n\n"
    "On your turn, drag up to five cards onto one row or column, without gaps and touching a card that is already "
    "there. Every line that you make or extend must be a poker hand of two to five cards, a LUMO hand, and each of "
    "them scores. The Hands Guide lists their points.\n\n"
    "Lay a card on a <font color='#86BE43'>x2<font color='#FFFFFF'>, <font color='#D3B93A'>x3<font color='#FFFFFF'> "
    "or <font color='#EC543C'>x4<font color='#FFFFFF'> square to multiply its hands. Two bonus squares in one line add "
    "up, and a square counts only on the turn it is covered.\n\n"
    "Order matters. A straight must run up or down, like <font color='#FFFFCC'>4, 5, 6, 7, 8<font color='#FFFFFF'> or "
    "<font color='#FFFFCC'>A, K, Q, J, 10<font color='#FFFFFF'>. Matching cards must lie side by side: "
    "<font color='#FFFFCC'>5, 5, 8, 8<font color='#FFFFFF'> is two pairs and "
    "<font color='#FFFFCC'>3, 3, 9, 9, 9<font color='#FFFFFF'> is a full house, but "
    "<font color='#FFFFCC'>5, 8, 5, 8<font color='#FFFFFF'> is no hand. Only a flush may lie in any order.\n\n"
    "After you play, your rack is filled up from the deck. If nothing fits, use your turn to swap cards with the "
    "deck, or pass.";

// The penalty counts for each hand the joker is in: laid where a row and a column cross, it costs
// 20 twice, or 40 points. On an x3 square a single hand loses 60.
const char* const TessaroCopyConstants::HOW_TO_PLAY_PANEL_CONTENT_2 =
    "Each player draws up to two jokers in a game. A joker stands for any card that you name, but it takes 20 points "
    "off every hand that it is laid in, and a bonus square under it multiplies the penalty.\n\n"
    "If you hold the card that a joker on the board stands for, drop it on the joker to take the joker for yourself. "
    "You can also drop a joker on a card of the board to take that card. Either swap costs 20 points.";

// A rack left with a joker, an ace and a king costs 20 + 11 + 10 = 41 points. The worked example
// in the fifth about text uses the same values.
const char* const TessaroCopyConstants::HOW_TO_PLAY_PANEL_CONTENT_3 =
    "The game ends when the deck is empty and a player lays their last card, or when the players keep passing.\n\n"
    "The cards left in your rack are then deducted from your score: 20 for a joker, 11 for an ace, 10 for a jack, "
    "queen or king, and face value for the rest. The higher total wins.";

// Time-outs count towards the three passes, so a player who stays away can forfeit without ever
// pressing pass.
const char* const TessaroCopyConstants::HOW_TO_PLAY_PANEL_CONTENT_4 =
    "You may resign at any time. Your opponent then wins, whatever the scores. Passing three turns in a row while "
    "there are cards in the deck also forfeits the game, and running out of time counts as a pass.";

const char* const TessaroCopyConstants::HOW_TO_PLAY_PANEL_CONTENT_5 =
    "Your final total in a ranked or adrenaline game is added to your experience, and experience raises your rank. "
    "Friendly and pass and play games do not count.";

// The joker's 20 points also stand in the second and third rules texts, so a new value has to go
// into all of them.
const char* const TessaroCopyConstants::ABOUT_TESSARO_PANEL_CONTENT_1 =
    "Tessaro crosses poker with a crossword. Take turns to lay cards on the board so that every line reads as a poker "
    "hand, reach for the bonus squares, and finish with more points than your opponent.\n\n"
    "A joker can be any card you like, but it costs 20 points to play, and 20 if you still hold it at the end. Choose "
    "its moment well.\n\n"
    "Invite your friends through Facebook or by email and chat while you play, and pick your favourite board colour in "
    "the settings.";

// The 3 minutes and the 1 minute are written out again in the next text, so change both together.
const char* const TessaroCopyConstants::ABOUT_TESSARO_PANEL_CONTENT_2 =
    "There are three ways to play online. Friendly games have no timer, ranked games give you 3 minutes a turn, and "
    "adrenaline games just 1 minute.";

// One paragraph for each mode, of about the same length: the mode's heading and icon stand beside it.
const std::string TessaroCopyConstants::ABOUT_TESSARO_PANEL_CONTENT_3 =
    "Challenge a friend through Facebook or by email, or meet a random opponent. There is no timer, so take as long "
    "as you like: the game waits for you. It costs " +
    coins(Game::FRIENDLY_GAME_COST) +
    " and is just for fun, so however it ends, your rank stays as it is. With a friend, you can chat while you "
    "play.\n\n"
    "Take on a random opponent, with 3 minutes for each turn: time enough to hunt for the best hand. " +
    potText(Game::RANKED_GAME_STAKE, Game::RANKED_TABLE_FEE) +
    "\n\nRace a random opponent, with only 1 minute for each turn: think fast and trust your instincts. " +
    potText(Game::ADRENALINE_GAME_STAKE, Game::ADRENALINE_TABLE_FEE);

// The three prices come from the constants that the game creation texts use, so the panels quote
// the same amounts.
const std::string TessaroCopyConstants::ABOUT_TESSARO_PANEL_CONTENT_4 =
    "A friendly game costs " + coins(Game::FRIENDLY_GAME_COST) + ", a ranked game " + coins(Game::RANKED_GAME_STAKE) +
    " and an adrenaline game " + coins(Game::ADRENALINE_GAME_STAKE) +
    ". Pass and play is always free. Every player starts with a purse of coins, and each ranked or adrenaline game "
    "that you win fills it up again.";

// The sum follows the rack values in the rules: 215 less 10 for the king and 5 for the five leaves
// 200. Change a card value there and this example needs new numbers.
const char* const TessaroCopyConstants::ABOUT_TESSARO_PANEL_CONTENT_5 =
    "Win or lose, your final total in a ranked or adrenaline game becomes experience, and experience earns you your "
    "rank. If you score 215 points and are left holding a king and a five, your total is 200, and you gain 200 "
    "experience.";

const char* const TessaroCopyConstants::ABOUT_TESSARO_PANEL_CONTENT_6 =
    "Tap My Stats on the main menu to see your record, and how you compare with other players today and of all time.";

}  // namespace tessaro
