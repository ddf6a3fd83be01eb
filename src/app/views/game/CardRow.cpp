/*
 * Lines up small card views from left to right, each placed by its centre.
 */
#include "app/views/game/CardRow.h"

#include "app/views/game/Card.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <algorithm>

namespace tessaro {

CardRow::CardRow(const ICardTextureFactory& factory, std::span<const CardVO> cards, double gap) {
    const auto count = std::min<std::size_t>(cards.size(), TessaroGameConstants::MAXIMUM_NUMBER_OF_CARDS_IN_RACK);
    double left = 0;
    for (const CardVO& card : cards.first(count)) {
        const auto view = addNew<Card>(factory, card, CardSize::Small);
        view->setPosition(left + view->width() / 2, view->height() / 2);
        // With cards 40 wide and a gap of 10, the centres lie at 20, 70 and 120.
        left += view->width() + gap;
    }
    setTouchable(false);
}

}  // namespace tessaro
