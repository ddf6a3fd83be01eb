/*
 * Splits the text at the first @ and at the last dot after it, then tests the three pieces with
 * simple character checks, each in a single pass.
 */
#include "app/constants/EmailPattern.h"

#include <algorithm>

namespace tessaro {
namespace {

bool isLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool isLetterOrDigit(char character) {
    return isLetter(character) || (character >= '0' && character <= '9');
}

bool isNameCharacter(char character) {
    return isLetterOrDigit(character) || character == '-' || character == '.' || character == '_';
}

// The first character must be a letter or digit, but dots may follow one another, so "a..b" passes
// and ".a" does not.
bool isName(std::string_view text) {
    return !text.empty() && isLetterOrDigit(text.front()) && std::ranges::all_of(text, isNameCharacter);
}

bool isEnding(std::string_view text) {
    return text.size() >= 2 && text.size() <= 4 && std::ranges::all_of(text, isLetter);
}

}  // namespace

bool EmailPattern::matches(std::string_view text) {
    const auto at = text.find('@');
    if (at == std::string_view::npos) {
        return false;
    }
    // A domain group may itself hold dots, so any run of groups also reads as a single one.
    const auto domain = text.substr(at + 1);
    // For the domain "a.b.info" this leaves "a.b" as the name and "info" as the ending. A second @
    // would fall into one of these pieces and fail its check.
    const auto lastDot = domain.rfind('.');
    return lastDot != std::string_view::npos && isName(text.substr(0, at)) && isName(domain.substr(0, lastDot)) &&
           isEnding(domain.substr(lastDot + 1));
}

}  // namespace tessaro
