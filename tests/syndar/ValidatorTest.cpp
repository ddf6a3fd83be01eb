/*
 * Runs eight rules of Validator over one shared list of seven texts and compares their outcomes as
 * strings of plus and minus signs.
 */
#include "syndar/Validator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace syndar {
namespace {

TEST(Validator, AppliesEachRule) {
    // The order matters: sign n of a verdict string belongs to text n, so "--+----" accepts only
    // "a", and a new text needs one more sign in each string.
    const Validator::Text texts[] = {std::nullopt, "", "a", "a.b", "a|b", "*", "a*"};
    const struct {
        bool (*rule)(Validator::Text);
        std::string_view verdicts;
    } cases[] = {
        {Validator::isValidResolvedRoomID, "--++---"}, {Validator::isValidRoomID, "--+----"},
        {Validator::isValidRoomQualifier, "--++-+-"},  {Validator::isValidPassword, "++++-++"},
        {Validator::isValidAttributeName, "--++-++"},  {Validator::isValidAttributeValue, "++++-++"},
        {Validator::isValidAttributeScope, "+-++---"}, {Validator::isValidModuleName, "--++-++"},
    };
    for (const auto& [rule, expected] : cases) {
        std::string verdicts;
        for (const auto& text : texts) {
            verdicts += rule(text) ? '+' : '-';
        }
        EXPECT_EQ(verdicts, expected);
    }
}

}  // namespace
}  // namespace syndar
