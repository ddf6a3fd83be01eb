/*
 * Turns a board cell into text, where a card outranks the state and the multiplier.
 */
#include "tessaro/vo/gamevo/SlateVO.h"

namespace tessaro {

std::string SlateVO::toString() const {
    if (cardInSpace) {
        return cardInSpace->toString();
    }
    if (state == NORMAL) {
        return std::to_string(multiplier);
    }
    return state == NO_GO ? "-" : "";
}

}  // namespace tessaro
