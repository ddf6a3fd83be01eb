/*
 * Turns accounts, refusals and leaderboards into text, in two forms. `attributesOf` collects an
 * account's figures as named values, which `attributeText` joins with the `Hrx` separators. The
 * other public functions each build a `Document` from small writers that add to its root, and
 * return its text. Nothing is kept between calls.
 */
#include "server/wire/AccountWire.h"

#include "server/accounts/AccountService.h"
#include "server/base/Refusal.h"
#include "server/storage/AccountStore.h"
#include "server/wire/Document.h"
#include "server/wire/Frame.h"

#include <utility>

namespace tessaro::server {

namespace {

// Adds up the tallies field by field, so won, drawn and lost of {2, 1, 0} and {3, 0, 4} give {5,
// 1, 4}.
Tally totalOf(const Statistics& figures) {
    Tally total;
    for (const auto& tally : figures.tallies) {
        total = {total.won + tally.won, total.drawn + tally.drawn, total.lost + tally.lost};
    }
    return total;
}

void writeResult(Element root, const char* name, bool result) {
    root.section(name).add(name).attribute("result", flagText(result));
}

void writeDetails(Element root, std::string_view name, std::string_view address, std::string_view userID) {
    root.section("userAccountDetails").field("userName", name).field("emailAddress", address).field("userID", userID);
}

// The code written is the numeric value of the reason, so renumbering that enumeration changes
// what readers of the document receive.
void writeError(Element root, const Refusal& refusal) {
    root.section("error").field("errorCode", static_cast<int>(refusal.reason())).field("reason", refusal.what());
}

void writeStanding(Element list, const Standing& standing) {
    list.add("score")
        .attribute("position", standing.position)
        .attribute("id", standing.name)
        .attribute("value", standing.experience);
}

}  // namespace

// `today` matters only for `EXPERIENCE_TODAY`; the other values come from the account as it
// stands.
Attributes attributesOf(const Account& account, Day today) {
    const Statistics& figures = account.statistics;
    const Rank rank = rankAt(figures.experience);
    Attributes attributes{{"USERNAME", account.name}, {"RANK", std::string(rank.title)}};
    const auto add = [&attributes](std::string name, int value) {
        attributes.push_back({std::move(name), std::to_string(value)});
    };
    // The prefix `STATS_RANKED` gives `STATS_RANKED_WON`, `STATS_RANKED_DRAW` and
    // `STATS_RANKED_LOST`.
    const auto addTally = [&add](const std::string& prefix, const Tally& tally) {
        add(prefix + "_WON", tally.won);
        add(prefix + "_DRAW", tally.drawn);
        add(prefix + "_LOST", tally.lost);
    };
    add("RANKVALUE", rank.index);
    add("CREDITS", account.coins);
    add("STATS_LOST_COINS", figures.coinsLost);
    add("STATS_EARNED_COINS", figures.coinsWon);
    add("EXPERIENCE", figures.experience);
    add("EXPERIENCE_TODAY", figures.experienceOn(today));
    add("STATS_EXP_UNTIL_NEXT_LEVEL", rank.experienceUntilNext);
    addTally("STATS_TOTAL", totalOf(figures));
    addTally("STATS_FRIENDLY", figures.tallyOf(Mode::Friendly));
    addTally("STATS_RANKED", figures.tallyOf(Mode::Ranked));
    addTally("STATS_ADRENALINE", figures.tallyOf(Mode::Adrenaline));
    add("STATS_BEST_SCORE", figures.bestScore);
    add("STATS_BEST_PLAY", figures.bestPlay);
    add("STATS_TOTAL_TILES", figures.cardsPlayed);
    add("STATS_TOTAL_PLAYS", figures.turnsTaken);
    add("STATS_TOTAL_MULTI_HAND_PLAYS", figures.multipleHandPlays);
    return attributes;
}

// With S for the separator and P for `Hrx::PERSISTENT`, A=1 and B=2 become `A S 1 S P S B S 2 S
// P`, without the spaces. A separator stands between entries but not after the last, and an empty
// list gives empty text.
std::string attributeText(const Attributes& attributes) {
    std::string text;
    for (const auto& [name, value] : attributes) {
        if (!text.empty()) {
            text += Hrx::SEPARATOR;
        }
        text.append(name + Hrx::SEPARATOR).append(value + Hrx::SEPARATOR).append(Hrx::PERSISTENT);
    }
    return text;
}

std::string addressSearchDocument(std::string_view address, const std::optional<Account>& account) {
    Document document;
    writeResult(document.root(), "searchForEmailAccount", account.has_value());
    if (account) {
        // Anyone may search, and a Facebook account's user id would let them in.
        const bool isSecret = account->kind == Account::Kind::Facebook;
        writeDetails(document.root(), account->name, account->address, isSecret ? "" : account->userID);
    } else {
        // Nothing was found, so the document repeats the address that was searched for and leaves
        // the name and the id empty.
        writeDetails(document.root(), "", address, "");
    }
    return document.text();
}

std::string creationDocument(const Account& account) {
    Document document;
    writeResult(document.root(), "createAccountResult", true);
    writeDetails(document.root(), account.name, account.address, account.userID);
    return document.text();
}

// Keeps the shape of the answer to a success, with the name and address from the application, an
// empty id and an error section at the end.
std::string creationDocument(const Application& application, const Refusal& refusal) {
    Document document;
    writeResult(document.root(), "createAccountResult", false);
    writeDetails(document.root(), application.name, application.address, "");
    writeError(document.root(), refusal);
    return document.text();
}

std::string mayLogInDocument(const std::optional<Account>& account) {
    Document document;
    writeResult(document.root(), "checkIfUserCanLogin", account.has_value());
    return document.text();
}

std::string refusalDocument(const Refusal& refusal) {
    Document document;
    writeError(document.root(), refusal);
    return document.text();
}

// `day` only chooses the element's name. The standings are written as they come, so the caller has
// to pass a leaderboard that matches it.
std::string leaderboardDocument(const Leaderboard& leaderboard, std::optional<Day> day) {
    const char* const listName = day ? "experience_today" : "experience";
    Document document;
    const Element top = document.root().section("hiScores").add(listName);
    for (const auto& standing : leaderboard.top) {
        writeStanding(top, standing);
    }
    // Written whether or not the same player also appears in the top list.
    writeStanding(document.root().section("playerScore").add(listName), leaderboard.own);
    return document.text();
}

}  // namespace tessaro::server
