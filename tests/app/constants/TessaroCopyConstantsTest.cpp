/*
 * Checks the texts built from publisher addresses, names, links and prices, and the matcher for
 * email addresses. Addresses and store link are static state of the copy class: a test sets them
 * first and then reads the finished texts. The matcher is compared with an equivalent regular
 * expression over many short strings, then tried alone on a very long one.
 */
#include "app/constants/TessaroCopyConstants.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

namespace tessaro {
namespace {

using Copy = TessaroCopyConstants;
using testing::HasSubstr;
using testing::Not;

class CopyWithAddresses : public testing::Test {
protected:
    CopyWithAddresses() {
        Copy::setAddresses({"https://cards.example.org", "https://files.example.org", "help@example.org"});
    }
    // Takes the addresses out again, as they would otherwise stay set for tests that run later.
    ~CopyWithAddresses() override { Copy::setAddresses({}); }
};

TEST_F(CopyWithAddresses, PointsAtThePublisher) {
    EXPECT_EQ(Copy::FEEDBACK_EMAIL, "mailto:help@example.org?Subject=Tessaro%20feedback");
    EXPECT_EQ(Copy::FACEBOOK_TESSARO_IMAGE, "https://files.example.org/facebookImage/postImage.png");
    EXPECT_THAT(Copy::ABOUT_TESSARO_PANEL_CONTENT_7, HasSubstr(">cards.example.org<"));
    EXPECT_THAT(Copy::INVITE_EMAIL_COPY, HasSubstr(R"(<a href="https://cards.example.org">cards.example.org</a>)"));
    EXPECT_THAT(Copy::INVITE_EMAIL_COPY, Not(HasSubstr("{host}")));
}

TEST_F(CopyWithAddresses, InvitationTakesNameAndLinkAsPlainText) {
    // The link contains a placeholder-like word that must survive as it is, and the name contains
    // $&, which a regular expression replacement would turn into the matched text. Both must
    // arrive literally, with only the HTML characters escaped.
    Copy::setStoreLink("https://store.example.org/?a=1&b=\"><script>__USERNAME__");
    const auto invitation = Copy::inviteEmailFrom("<b>$&</b>");

    EXPECT_THAT(invitation, HasSubstr("by &lt;b&gt;$&amp;&lt;/b&gt;!"));
    EXPECT_THAT(invitation,
                HasSubstr("href=\"https://store.example.org/?a=1&amp;b=&quot;&gt;&lt;script&gt;__USERNAME__\""));
    EXPECT_THAT(Copy::inviteEmailFrom("Anna"), HasSubstr("by Anna!"));
}

TEST(CopyConstants, QuotesThePrices) {
    EXPECT_EQ(Copy::CREATE_GAME_ADRENALINE_TEXT,
              "Adrenaline games require a bet of 10 coins.\nThe winner receives the pot (minus a 20% table fee), and "
              "each player's end of game score is converted into points towards their ranking.\n\n");
    EXPECT_THAT(Copy::CREATE_GAME_RANKED_TEXT, HasSubstr("a bet of 5 coins."));
    EXPECT_THAT(Copy::CREATE_GAME_FRIENDLY_TEXT, HasSubstr("cost 2 coins and"));
}

TEST(EmailPattern, AgreesWithItsRegularExpression) {
    const std::regex pattern(R"(^[0-9a-zA-Z][-._a-zA-Z0-9]*@([0-9a-zA-Z][-._0-9a-zA-Z]*\.)+[a-zA-Z]{2,4}$)");
    const std::string pieces[] = {"", "a", "Z9", ".", "_", "-", "+", " ", "@", "b.c", "uk", "INFO", "games", "\n", "é"};
    int accepted = 0;
    for (const auto& name : pieces) {
        for (const auto& domain : pieces) {
            for (const auto& ending : pieces) {
                // Fifteen pieces in three places and two forms give 6750 texts. The second form
                // adds no dot, so one must come from a piece: "a@b" + "." + "uk" is accepted.
                for (const auto& text : {name + "@" + domain + "." + ending, "a" + name + "@b" + domain + ending}) {
                    const bool matches = Copy::EMAIL_REG_EXP.matches(text);
                    ASSERT_EQ(matches, std::regex_match(text, pattern)) << text;
                    accepted += matches ? 1 : 0;
                }
            }
        }
    }
    // Without this, a matcher and a pattern that both refused everything would pass.
    EXPECT_GT(accepted, 0);
}

TEST(EmailPattern, RefusesALongRunOfGroupsAtOnce) {
    std::string text = "a@";
    for (int group = 0; group < 100'000; ++group) {
        text += "a.";
    }
    // The final "!" spoils the match only after 100,000 groups, so a matcher that recursed or
    // backtracked for each group could exhaust the stack or run very long.
    EXPECT_FALSE(Copy::EMAIL_REG_EXP.matches(text + "!"));
}

}  // namespace
}  // namespace tessaro
