/*
 * Checks text in layers: no list separator, then not empty, then no wildcard, then no dot. A
 * missing value passes only as a password, attribute value or scope.
 */
#include "syndar/Validator.h"

#include "platform/runtime/Text.h"
#include "syndar/Tokens.h"

namespace syndar {

namespace {

bool fitsInList(Validator::Text value) {
    return !value || !platform::contains(*value, Tokens::RS);
}

bool isName(Validator::Text value) {
    return value && !value->empty() && fitsInList(value);
}

}  // namespace

bool Validator::isValidResolvedRoomID(Text value) {
    return value && isName(value) && !platform::contains(*value, Tokens::WILDCARD);
}

bool Validator::isValidRoomID(Text value) {
    // "games.lobby" passes as a resolved id but fails here because of its dot.
    return value && isValidResolvedRoomID(value) && !platform::contains(*value, ".");
}

bool Validator::isValidRoomQualifier(Text value) {
    // A missing value never equals the wildcard, so it falls through to the id check and fails.
    return value == Tokens::WILDCARD || isValidResolvedRoomID(value);
}

bool Validator::isValidPassword(Text value) {
    return fitsInList(value);
}

bool Validator::isValidAttributeName(Text value) {
    return isName(value);
}

bool Validator::isValidAttributeValue(Text value) {
    return fitsInList(value);
}

bool Validator::isValidAttributeScope(Text value) {
    return !value || isValidResolvedRoomID(value);
}

bool Validator::isValidModuleName(Text value) {
    return isName(value);
}

}  // namespace syndar
