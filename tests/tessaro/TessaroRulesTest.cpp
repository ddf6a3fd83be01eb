/*
 * Pins the rules for a 17 by 17 card board: the slate layout, the names and values of poker hands,
 * and the legality and score of a move. Most move tests go through check(), which turns card text
 * into a list and runs CheckMoveIsLegal, and then compare the message, the score or the text built
 * by linesOf(). Card text such as 7C@5,7 gives face, column and row, while the grid is indexed row
 * first, so that card lies at board[7][5]. A leading star marks a joker that stands for the face
 * after it.
 */
#include "tessaro/TessaroRules.h"

#include "support/tessaro/CardText.h"

#include <gtest/gtest.h>

#include <map>

namespace tessaro::TessaroRules {
namespace {

using support::boardAt;
using support::cards;
using support::facesOf;
using support::textOf;

// The cards fill row 8 from column 5 to column 11, so 7H lies at 5,8 and AS at 11,8. The cells
// just beyond, 4,8 and 12,8, accept no cards.
BoardGrid openingBoard() {
    return boardAt(5, 8, "7H 9C 9D 2S KH 4D AS");
}

// CheckMoveIsLegal sorts the list it is given, and here that list is a local that is dropped on
// return. A test that looks at the sorted cards has to call the rule with a list of its own.
MoveVO check(const BoardGrid& board, std::string_view laid, bool strict = false) {
    CardList list = cards(laid);
    return CheckMoveIsLegal(board, list, strict);
}

/// A line of text for each line of the move: "Vertical 7C 7H: PA x1 = 4".
std::string linesOf(const MoveVO& move) {
    std::string text;
    for (const auto& line : move.racksCreated) {
        text += line.RackType + ' ' + facesOf(line.rackContents) + ": " + line.RackHandFormed + " x" +
                std::to_string(line.RackMultiplier) + " = " + std::to_string(line.RackScore) + '\n';
    }
    return text;
}

TEST(StandardBoard, IsAnOctagonThatLooksTheSameAfterAHalfTurn) {
    const BoardGrid board = GenerateStandardBoard();

    std::map<std::string, int> census;
    std::string unmirrored;
    for (int y = 0; y < BOARD_SLATES_IN_Y; ++y) {
        for (int x = 0; x < BOARD_SLATES_IN_X; ++x) {
            const auto slate = board[y][x].toString();
            ++census[slate];
            EXPECT_EQ(slate, board[16 - y][16 - x].toString()) << x << ',' << y;
            // Plain slates are skipped, so a bonus slate that faces a plain one across the middle
            // column is noted once, from the bonus side.
            if (slate != "1" && slate != board[y][16 - x].toString()) {
                unmirrored += slate + '@' + std::to_string(x) + ',' + std::to_string(y) + ' ';
            }
        }
    }
    // The counts add up to 289, which is 17 times 17, so turning one slate into another kind
    // upsets two of them.
    EXPECT_EQ(census, (std::map<std::string, int>{{"", 48}, {"-", 4}, {"1", 191}, {"2", 24}, {"3", 14}, {"4", 8}}));
    // These two are half-turn images of each other, since 16 - 7 is 9 and 16 - 6 is 10. That is
    // why the first check holds for them although the left-right mirror does not.
    EXPECT_EQ(unmirrored, "3@7,6 3@9,10 ");
}

// Placing the start cards also writes their cells into the caller's list, so the seventh card ends
// at column 5 + 6 = 11 of row 8. With six cards nothing is placed and the list keeps its unset
// cells.
TEST(StandardBoard, TakesExactlySevenStartCards) {
    CardList seven = cards("AC 2C 3C 4C 5C 6C 7C");
    EXPECT_EQ(GenerateStandardBoard(seven)[8][11].toString(), "C,7,0,11,8");
    EXPECT_EQ(seven, support::cardsAt(5, 8, "AC 2C 3C 4C 5C 6C 7C"));

    CardList six = cards("AC 2C 3C 4C 5C 6C");
    EXPECT_FALSE(GenerateStandardBoard(six)[8][5].cardInSpace);
    EXPECT_EQ(six, cards("AC 2C 3C 4C 5C 6C"));
}

// Coordinates run from 0 to 16, so 4C takes the last column and 2C is one past it. Counted row by
// row, column 17 of row 8 would be the first cell of row 9, which is why board[9][0] must stay
// empty. AC names no cell and stands at -1,-1.
TEST(StandardBoard, LeavesOutCardsThatAreOffTheGrid) {
    const BoardGrid board = boardWith(cards("AC 2C@17,8 3C@8,-1 4C@16,8"));

    EXPECT_EQ(board[8][16].toString(), "C,4,0,16,8");
    EXPECT_FALSE(board[9][0].cardInSpace);
}

// The whole line has to form the hand: a pair with a stray third card is worth nothing. When two
// hands fit, the dearer one wins, so five equal cards in one suit are 5x for 16 and not a flush
// for 15. An ace may end a run at either side, and a run may be read in either direction.
TEST(HandClassification, NamesEachLine) {
    const struct {
        std::string_view line, code;
        int value;
    } cases[] = {
        {"7H", "--", 0},
        {"7H 7C", "PA", 4},
        {"7H *7C", "PA", 4},
        {"7H 8H", "--", 0},
        {"7H 7C 7H", "3x", 10},
        {"7H 7C 8H", "--", 0},
        {"7H 7C 7D 7S", "4x", 14},
        {"5H 5C 8D 8S", "TP", 9},
        {"8D 5H 8S 5C", "--", 0},  // pairs must lie side by side
        {"5H 8D 8S 5C", "--", 0},
        {"2H 3H 4H 5H", "--", 0},
        {"10S JS QS KS AS", "RF", 50},
        {"AS KS QS JS 10S", "RF", 50},
        {"10S JS QS KS AH", "ST", 18},
        {"9S 10S JS QS KS", "SF", 25},
        {"AS 2S 3S 4S 5S", "SF", 25},
        {"5S 4H 3S 2S AS", "ST", 18},
        {"QS KH AS 2S 3S", "--", 0},  // no wrapping round
        {"5S AH 3S 4S 2S", "--", 0},  // a run must lie in order
        {"2H 9H 4H KH 7H", "FL", 15},
        {"7H 7C 7D 7S 7H", "5x", 16},
        {"7H 7H *7H *7H *7H", "5x", 16},
        {"3H 3C 9H 9D 9S", "FH", 12},
        {"9H 9D 9S 3H 3C", "FH", 12},
        {"3H 9C 3S 9D 9S", "--", 0},
        {"3H 3H 9H 9H *9H", "FL", 15},  // in one suit, a full house counts as a flush
    };
    for (const auto& [line, code, value] : cases) {
        const PokerHand hand = evaluateHand(cards(line));
        EXPECT_EQ(hand.code, code) << line;
        EXPECT_EQ(hand.value, value) << line;
    }
}

// The rows also fix which complaint comes first when a move breaks several rules. Six scattered
// cards are too many before they are out of line, and 11,8 with 12,8 is reported for the forbidden
// 12,8 although 11,8 is already taken. The two columns at the ends of the int range lie further
// apart than an int can hold. 7C at 4,9 touches 7H only at a corner, which does not connect it.
// Five laid cards fail once 7H at 5,8 joins them as a sixth.
TEST(MoveCheck, RefusesCardsThatCannotLieThere) {
    const struct {
        std::string_view laid, message, extraInformation;
    } cases[] = {
        {"", MoveVO::ERROR_NO_CARDS, ""},
        {"2C@1,1 2C@2,2 2C@3,3 2C@4,4 2C@5,5 2C@6,6", MoveVO::ERROR_TOO_MANY_CARDS_PLAYED, ""},
        {"2C@3,4 2C@4,5", MoveVO::ERROR_MUST_PLAY_CARDS_ON_A_LINE, ""},
        {"2C@5,7 2C@5,6 2C@6,7", MoveVO::ERROR_MUST_PLAY_CARDS_ON_A_LINE, ""},
        {"2C", MoveVO::ERROR_CARDS_NOT_ALLOWED_HERE, ""},
        {"2C@17,8", MoveVO::ERROR_CARDS_NOT_ALLOWED_HERE, ""},
        {"2C@2147483647,7 2C@-2147483648,7", MoveVO::ERROR_CARDS_NOT_ALLOWED_HERE, ""},
        {"2C@4,8", MoveVO::ERROR_CARDS_NOT_ALLOWED_HERE, "4,8"},
        {"2C@0,0", MoveVO::ERROR_CARDS_NOT_ALLOWED_HERE, "0,0"},
        {"2C@11,8 2C@12,8", MoveVO::ERROR_CARDS_NOT_ALLOWED_HERE, "12,8"},
        {"2C@6,8 2C@5,8", MoveVO::ERROR_OVERLAP_AT_LOCATION, "5,8|6,8|"},
        {"7C@5,7 7D@5,7", MoveVO::ERROR_OVERLAP_AT_LOCATION, "5,7|"},
        {"7C@5,7 7S@5,6 7D@5,7", MoveVO::ERROR_OVERLAP_AT_LOCATION, "5,7|"},
        {"7C@4,9", MoveVO::ERROR_CARDS_MUST_BE_CONNECTED_TO_EXISTING, ""},
        {"2C@8,3 2D@8,4", MoveVO::ERROR_CARDS_MUST_BE_CONNECTED_TO_EXISTING, ""},
        {"7C@5,3 7C@5,4 7D@5,5 7D@5,6 7S@5,7", MoveVO::ERROR_TOO_MANY_CARDS, "5, 3|5, 4|5, 5|5, 6|5, 7|5, 8|"},
        {"7C@5,5 7D@5,7", MoveVO::ERROR_CARDS_MUST_BE_LINKED, ""},
        {"7C@5,7 7D@5,16", MoveVO::ERROR_CARDS_MUST_BE_LINKED, ""},
    };
    for (const auto& [laid, message, extraInformation] : cases) {
        SCOPED_TRACE(laid);
        const MoveVO move = check(openingBoard(), laid);
        EXPECT_FALSE(move.MoveWasLegal);
        EXPECT_EQ(move.message, message);
        EXPECT_EQ(move.extraInformation, extraInformation);
        EXPECT_EQ(linesOf(move), "");
        EXPECT_EQ(move.score, 0);
    }
}

// The cards are laid bottom first, so the sorted result shows that the rule rewrites the caller's
// list. The gap at 5,8 is allowed because 7H already fills it.
TEST(MoveCheck, JoinsLaidCardsThroughBoardCardsAndSortsThem) {
    CardList laid = cards("7D@5,9 7C@5,7");

    const MoveVO move = CheckMoveIsLegal(openingBoard(), laid);

    EXPECT_TRUE(move.MoveWasLegal);
    EXPECT_EQ(move.message, MoveVO::MOVE_VALID);
    EXPECT_EQ(move.moveType, MoveVO::PLAY);
    EXPECT_EQ(linesOf(move), "Vertical 7C 7H 7D: 3x x1 = 10\n");
    EXPECT_EQ(textOf(laid), "7C@5,7 7D@5,9");
    EXPECT_EQ(move.cardsUsed, laid);
}

TEST(MoveCheck, ListsTheMainLineAndThenTheLinesThatCrossIt) {
    const MoveVO move = check(openingBoard(), "9S@7,9 9H@6,9");

    EXPECT_EQ(linesOf(move), "Horizontal 9H 9S: PA x1 = 4\n"
                             "Vertical 9C 9H: PA x1 = 4\n"
                             "Vertical 9D 9S: PA x1 = 4\n");
    EXPECT_EQ(move.score, 12);
}

// 6S lands on a x2 slate that serves both lines: 4 * 2 + 10 * 2 = 28. As a joker it costs 20 * 2 =
// 40 in each line as well, which leaves -52.
TEST(MoveCheck, CountsTheSlateAndTheJokerAtACrossingInBothLines) {
    const auto board = boardAt(3, 2, R"(
        .  6C
        .  6D
        6H .
    )");

    EXPECT_EQ(linesOf(check(board, "6S@4,4")), "Horizontal 6H 6S: PA x2 = 8\n"
                                               "Vertical 6C 6D 6S: 3x x2 = 20\n");
    EXPECT_EQ(check(board, "*6S@4,4").score, 28 - 2 * 40);
}

// A slate counts in the turn that covers it. The x3 at 7,6 triples the pair when 7C is laid there,
// but gives x1 when 7H was there before. A joker already on the board costs nothing, while a new
// one is charged 20 times its own slate: the full house gives 12 * 3 - 20 * 3 = -24.
TEST(MoveCheck, ScoresOnlyWhatWasLaidThisTurn) {
    const struct {
        std::string_view onBoard, laid, lines;
    } cases[] = {
        {"7H@7,7", "7C@7,6", "Vertical 7C 7H: PA x3 = 12\n"},
        {"7H@7,6", "7C@7,7", "Vertical 7H 7C: PA x1 = 4\n"},
        {"7H@8,4", "7C@8,3 7D@8,5", "Vertical 7C 7H 7D: 3x x3 = 30\n"},
        {"7H@6,2", "7C@7,2", "Horizontal 7H 7C: PA x2 = 8\n"},
        {"7H@6,7", "*7C@7,7", "Horizontal 7H *7C: PA x1 = -16\n"},
        {"7H@1,5", "*7C@0,5", "Horizontal *7C 7H: PA x4 = -64\n"},
        {"7H@11,15", "7C@11,16", "Vertical 7H 7C: PA x4 = 16\n"},
        {"*4H@7,9 5C@8,9 6C@9,9", "7C@10,9 8C@11,9", "Horizontal *4H 5C 6C 7C 8C: ST x1 = 18\n"},
        {"3H@6,13", "9C@4,13 9D@5,13 3S@7,13 *3D@8,13", "Horizontal 9C 9D 3H 3S *3D: FH x3 = -24\n"},
    };
    for (const auto& [onBoard, laid, lines] : cases) {
        EXPECT_EQ(linesOf(check(boardWith(cards(onBoard)), laid)), lines) << laid;
    }
}

// Bonus slates are added and not multiplied, so 2 and 3 make x5. The joker pays for its own x3 and
// not for the sum: 70 - 60 = 10. The card at column 99 has no slate and adds nothing.
TEST(Scoring, AddsBonusSlatesUpAndChargesAJokerByItsOwnSlate) {
    const BoardGrid board = GenerateStandardBoard();
    const CardList line = cards("9C@3,3 9D@4,3 *9H@8,3 9S@99,3");

    EXPECT_EQ(evaluateMultiplier(board, line), 2 + 3);
    EXPECT_EQ(evaluateScore(board, line, VALUE_FOURS), 14 * 5 - 20 * 3);
}

// One line without a hand makes the move illegal in both modes. The lenient check still lists all
// three lines and adds up the two pairs to 8, while the strict one keeps just the failing line,
// names its cards and scores 0.
TEST(MoveCheck, ReportsEveryLineUnlessItIsStrict) {
    const MoveVO lenient = check(openingBoard(), "7C@5,9 7D@6,9", false);
    EXPECT_FALSE(lenient.MoveWasLegal);
    EXPECT_EQ(lenient.message, MoveVO::ERROR_NO_VALID_HAND);
    EXPECT_EQ(linesOf(lenient), "Horizontal 7C 7D: PA x1 = 4\n"
                                "Vertical 7H 7C: PA x1 = 4\n"
                                "Vertical 9C 7D: -- x0 = 0\n");
    EXPECT_EQ(lenient.score, 8);

    const MoveVO strict = check(openingBoard(), "7C@5,9 7D@6,9", true);
    EXPECT_FALSE(strict.MoveWasLegal);
    EXPECT_EQ(strict.message, MoveVO::ERROR_NO_VALID_HAND);
    EXPECT_EQ(linesOf(strict), "Vertical 9C 7D: -- x0 = 0\n");
    EXPECT_EQ(strict.extraInformation, "C,9,0,6,8|D,7,0,6,9");
    EXPECT_EQ(strict.score, 0);
}

}  // namespace
}  // namespace tessaro::TessaroRules
