/*
 * Times the text form of cards, in both directions, for one card and for a whole deck. The deck
 * cases share a fixed deck from storedDeck, and deckText and deckFrom undo one another. That round
 * trip is checked once before deck reading is timed.
 */
#include "tessaro/Dealing.h"
#include "tessaro/vo/TextFields.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace tessaro {
namespace {

/// A deck as the server keeps one between moves, each card on a cell so that every field is written out.
CardList storedDeck() {
    // The constant 0.5 stands where a varying number could be given, so this source adds no
    // difference between runs.
    CardList deck = buildNewDeck([] { return 0.5; });
    for (int index = 0; auto& card : deck) {
        // Twenty cards fill a row: index 47 lands on x 7, y 2. The joker flag is set afterwards,
        // because this assignment replaces the whole card.
        card = card.at(index % 20, index / 20);
        card.isJoker = index % 13 == 0;
        ++index;
    }
    return deck;
}

/// The deck's text, written and read card by card with '~' between them, as the server saves and loads a game.
std::string deckText(const CardList& deck) {
    std::string text;
    // An estimate of 13 characters a card: "D,10,0,-1,-1" has 12, and the separator makes 13. A
    // longer text would still fit, at the price of another allocation.
    text.reserve(deck.size() * 13);
    for (const auto& card : deck) {
        if (!text.empty()) {
            text += '~';
        }
        card.appendTextTo(text);
    }
    return text;
}

CardList deckFrom(std::string_view text) {
    CardList deck;
    // There is one card more than there are separators: two '~' mean three cards.
    deck.reserve(std::ranges::count(text, '~') + 1);
    TextFields::forEachField(text, '~',
                             [&deck](std::string_view field) { deck.push_back(CardVO::createCardFromString(field)); });
    return deck;
}

void readCard(benchmark::State& state, std::string_view text) {
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(CardVO::createCardFromString(text));
    }
}

void writeCard(benchmark::State& state) {
    CardVO card = CardVO(CardVO::HEARTS, CardVO::QUEEN).at(12, 16);
    for ([[maybe_unused]] auto iteration : state) {
        // Makes the compiler assume that the card may have changed, so the text cannot be worked
        // out once and reused. The card is not const for the same reason.
        benchmark::DoNotOptimize(card);
        benchmark::DoNotOptimize(card.toString());
    }
}

void readDeck(benchmark::State& state) {
    const CardList deck = storedDeck();
    const std::string text = deckText(deck);
    if (deckFrom(text) != deck) {
        state.SkipWithError("The deck does not read back as it was written");
    }
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(deckFrom(text));
    }
    // Counts cards rather than decks, so the rate reads as cards per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(deck.size()));
}

void writeDeck(benchmark::State& state) {
    const CardList deck = storedDeck();
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(deckText(deck));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(deck.size()));
}

BENCHMARK_CAPTURE(readCard, onACell, std::string_view("H,Q,0,12,16"));
BENCHMARK_CAPTURE(readCard, offTheBoard, std::string_view("D,10,0,-1,-1"));
// Times malformed input: the last three fields are a word, a number too large for 32 bits, and
// "nan".
BENCHMARK_CAPTURE(readCard, damaged, std::string_view("S,A,yes,99999999999,nan"));
BENCHMARK(writeCard);
BENCHMARK(readDeck);
BENCHMARK(writeDeck);

}  // namespace
}  // namespace tessaro
