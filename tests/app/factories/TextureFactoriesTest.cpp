/*
 * Builds the UI, card and slate textures through the view fixture and checks that they are
 * complete, distinct and sharp. Completeness is mostly tested by collecting the sheet position of
 * each texture in a set, where two names that share a picture fall together and make the count too
 * small. The board tests probe the slate layers at cell centres and compare what they find with
 * the factory's own textures. The last test repeats size and opacity checks over several screens.
 */
#include "platform/display/VectorSymbol.h"
#include "support/app/ViewFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace tessaro {
namespace {

using platform::Rectangle;
using platform::Texture;
using support::ViewFixture;

/// The texture on one cell of a board; empty where there is none.
Texture textureAt(const platform::Sprite& layer, int column, int row) {
    // A board is 17 cells across. With cells of 26 pixels the layer is 442 wide, and column 4 is
    // probed at 4.5 * 442 / 17 = 117, well away from the edges that neighbouring cells share.
    const platform::Point centre{(column + 0.5) * layer.width() / 17, (row + 0.5) * layer.height() / 17};
    for (const auto& child : layer.children()) {
        if (child->bounds().contains(centre)) {
            // The cast is unchecked, so this works only for layers whose children are all images.
            // The first child that covers the point wins.
            return static_cast<const platform::Image&>(*child).texture();
        }
    }
    return {};
}

// Looks only at the texture's own region of its sheet. The texture must not be empty, since the
// sheet is dereferenced, and a region without area counts as opaque.
bool isOpaque(const Texture& texture) {
    const Rectangle& region = texture.region();
    for (auto y = static_cast<int>(region.y); y < region.bottom(); ++y) {
        for (auto x = static_cast<int>(region.x); x < region.right(); ++x) {
            // Alpha is the top byte, so one comparison is enough: 0xFEFFFFFF is below the limit
            // and fails, while 0xFF000000, opaque black, passes.
            if (texture.sheet()->pixel(x, y) < 0xFF000000) {
                return false;
            }
        }
    }
    return true;
}

TEST(UITextureFactory, IsReadyFromTheMomentItSaysSo) {
    support::ManualScheduler scheduler;
    UITextureFactory ui(scheduler);
    bool wasReady = false;
    // The flag is read while the event is being handled, so the factory has to become ready before
    // it dispatches COMPLETE. A listener that fetches a texture straight away depends on that
    // order.
    const auto listening = ui.subscribe(UITextureFactory::COMPLETE, [&] { wasReady = ui.isReady(); });
    EXPECT_FALSE(ui.isReady());

    // The test never advances the scheduler, so the event must arrive before this call returns.
    ui.generateTextures(1.2);
    EXPECT_TRUE(wasReady);
    EXPECT_EQ(ui.buttonFontSize(), 43);
    EXPECT_EQ(ui.gameUIFontSize(), 24);
    // An unknown name is an error, not an empty picture.
    EXPECT_THROW((void)ui.getImage("noSuchIcon"), std::invalid_argument);
}

TEST(UITextureFactory, HoldsEveryNamedPicture) {
    ViewFixture view;
    const std::string_view names[] = {
        UITextureFactory::GENERIC_MENU_BACKGROUND_NINE_SLICE,
        UITextureFactory::INPUT_BACKGROUND,
        UITextureFactory::MENU_HEADER_BACKGROUND,
        UITextureFactory::MENU_HEADER_BUTTON,
        UITextureFactory::CHAT_INPUT_BACKGROUND,
        UITextureFactory::GAME_FOOTER_BUTTON_BACKGROUND,
        UITextureFactory::GENERIC_BUTTON_BACKGROUND,
        UITextureFactory::FRIENDLY_GAME_BUTTON_BACKGROUND,
        UITextureFactory::RANKED_GAME_BUTTON_BACKGROUND,
        UITextureFactory::PASS_AND_PLAY_GAME_BUTTON_BACKGROUND,
        UITextureFactory::ADRENALINE_GAME_BUTTON_BACKGROUND,
        UITextureFactory::GREY_BUTTON_BACKGROUND,
        UITextureFactory::SCROB_BAR_BACKGROUND,
        UITextureFactory::CHAT_BUBBLE_PLAYER,
        UITextureFactory::CHAT_BUBBLE_OPPONENT,
        UITextureFactory::YELLOW_OUTLINE,
        UITextureFactory::RED_OUTLINE,
        UITextureFactory::GREEN_OUTLINE,
        UITextureFactory::TESSARO_LOGO,
        UITextureFactory::LOADING_VISUAL,
        UITextureFactory::GAME_HEADER_FOOTER_BACKGROUND,
        UITextureFactory::GAME_HEADER_ACTIVE_BACKGROUND,
        UITextureFactory::MENU_SCREEN_BACK_BUTTON,
        UITextureFactory::CLOCK_ICON,
        UITextureFactory::CHAT_BUTTON_ON,
        UITextureFactory::CHAT_BUTTON_OFF,
        UITextureFactory::HANDS_GUIDE_ON,
        UITextureFactory::HANDS_GUIDE_OFF,
        UITextureFactory::PLAY_CARDS_ON,
        UITextureFactory::PLAY_CARDS_OFF,
        UITextureFactory::RECALL_CARDS_ON,
        UITextureFactory::RECALL_CARDS_OFF,
        UITextureFactory::SWAP_CARDS_ON,
        UITextureFactory::SWAP_CARDS_OFF,
        UITextureFactory::EXPAND_MENU_ON,
        UITextureFactory::EXPAND_MENU_OFF,
        UITextureFactory::HELP_BUTTON_ON,
        UITextureFactory::HELP_BUTTON_OFF,
        UITextureFactory::RESIGN_BUTTON_ON,
        UITextureFactory::RESIGN_BUTTON_OFF,
        UITextureFactory::PASS_BUTTON_ON,
        UITextureFactory::PASS_BUTTON_OFF,
        UITextureFactory::BACK_BUTTON_ON,
        UITextureFactory::VREL_FRONT,
        UITextureFactory::VREL_BACKING,
        UITextureFactory::CARD_TEMPLATE_AREA,
        UITextureFactory::DIAMOND_CARD,
        UITextureFactory::HEART_CARD,
        UITextureFactory::SPADE_CARD,
        UITextureFactory::CLUB_CARD,
        UITextureFactory::SCROBBER,
        UITextureFactory::IS_MY_TURN_ICON,
        UITextureFactory::FRIENDLY_GAME_ICON,
        UITextureFactory::RANKED_GAME_ICON,
        UITextureFactory::ADRENALINE_GAME_ICON,
        UITextureFactory::PASS_AND_PLAY_GAME_ICON,
        UITextureFactory::DELETE_GAME_BUTTON_BACKGROUND,
        UITextureFactory::DIVIDER,
        UITextureFactory::SUNBURST,
        UITextureFactory::SETTINGS_ICON,
        UITextureFactory::LOGIN_STATMENT_ICON,
        UITextureFactory::FADED_CIRCLE,
        UITextureFactory::COINS,
        UITextureFactory::COIN_BURST,
        UITextureFactory::LIST_ITEM_HEADER_SKIN,
        UITextureFactory::LIST_ITEM_SELECTED_SKIN,
        UITextureFactory::LIST_ITEM_UP_SKIN,
        UITextureFactory::SCORE_BUBBLE,
    };
    // Only the corner within the sheet is kept, not the sheet itself, so the final count relies on
    // no two textures having the same corner on different sheets.
    std::set<std::pair<double, double>> places;
    for (const auto name : names) {
        const Texture texture = view.uiFactory().getTexture(name);
        // Stops at the first missing picture and prints its name, before the region of an empty
        // texture is used.
        ASSERT_TRUE(texture) << name;
        places.emplace(texture.region().x, texture.region().y);
    }
    EXPECT_EQ(places.size(), std::size(names));
}

TEST(UITextureFactory, EverySkinHasItsOwnTextureWithItsCentreInside) {
    ViewFixture view({1280, 1920});
    const auto& ui = view.uiFactory();
    std::set<std::pair<double, double>> places;
    for (const auto& skin :
         {ui.getGenericPanelBackground(), ui.getInputBackground(), ui.getMenuBackground(), ui.getMenuButtonBackground(),
          ui.getChatInputBackground(), ui.getGameFooterButtonBackground(), ui.getGenericButtonBackground(),
          ui.getFriendlyButtonBackground(), ui.getRankedButtonBackground(), ui.getPassAndPlayButtonBackground(),
          ui.getAdrenalineButtonBackground(), ui.getGreyButtonBackground(), ui.getScrobBarBackground(),
          ui.getPlayerChatBubble(), ui.getOpponentChatBubble()}) {
        const auto& [texture, centre] = skin->textures();
        // The comparison is strict so that a strip of at least some width remains to the right of
        // the centre and below it. A centre reaching the edge would leave no border there.
        EXPECT_TRUE(centre.right() < texture.width() && centre.bottom() < texture.height());
        places.emplace(texture.region().x, texture.region().y);
    }
    EXPECT_EQ(places.size(), 15U);
    // The centre starts at 52, 52 and ends at 52 + 94 = 146 across and 52 + 32 = 84 down, so the
    // loop above has required a texture larger than 146 by 84.
    EXPECT_EQ(ui.getInputBackground()->textures().centre, (Rectangle{52, 52, 94, 32}));
    EXPECT_EQ(ui.getOutline(UITextureFactory::RED_OUTLINE).centre, (Rectangle{18, 18, 10, 14}));
    // The visual is centred on its own origin, so that its position and any rotation refer to its
    // middle.
    EXPECT_EQ(ui.getLoadingVisual()->bounds().centre(), (platform::Point{0, 0}));
}

TEST(CardTextureFactory, HasEveryPartOfEveryCard) {
    ViewFixture view;
    const auto& cards = view.cardFactory();
    std::set<std::pair<double, double>> places;
    // Every part goes through here, so that none is checked for presence without also being
    // counted.
    const auto expectPart = [&](const Texture& part) {
        EXPECT_TRUE(part);
        places.emplace(part.region().x, part.region().y);
    };
    for (const bool large : {true, false}) {
        expectPart(cards.getBackgroundTexture(large));
        expectPart(cards.getShimmerTexture(large));
        expectPart(cards.getCenterTexture("", "", large, true));
        for (const auto* pips : {"ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"}) {
            expectPart(cards.getPipTexture("red", pips, large));
            expectPart(cards.getPipTexture("black", pips, large));
        }
        for (const auto* suit : {"heart", "spade", "diamond", "club"}) {
            // Takes no size, so both rounds of the outer loop ask for the same four textures and
            // the set counts them once.
            expectPart(cards.getLargeCornerPipTexture(suit));
            for (const auto* key : {"ace", "jack", "queen", "king"}) {
                expectPart(cards.getCenterTexture(suit, key, large));
            }
        }
    }
    // Works in both directions: parts that share a picture make the set smaller, and a drawn part
    // that no call reaches makes the symbol larger. Each size asks for 3 + 26 + 4 + 16 = 49 parts,
    // and with the corner pips counted once there can be at most 94 places. A part added to the
    // drawing therefore needs a request above.
    EXPECT_EQ(places.size(), platform::VectorSymbol::load("cards").children().size());

    // A joker that has been named keeps its picture when large, and shows its suit when small.
    EXPECT_EQ(cards.getCenterTexture("spade", "", true, true), cards.getCenterTexture("", "", true, true));
    EXPECT_EQ(cards.getCenterTexture("spade", "", false, true), cards.getCenterTexture("spade", "ace", false));
}

TEST(SlateTextureFactory, LaysOutTheStandardBoard) {
    ViewFixture view;
    const auto& slates = view.slateFactory();
    // Sample cells, one or two of each kind, with the names expected on the base layer and on the
    // border layer. Both board sizes must follow the same table.
    const struct {
        int column, row;
        std::string_view face, border;
    } cells[] = {
        {0, 0, "", ""},
        {4, 8, "noGoSymbol", ""},
        {8, 14, "noGoSymbol", ""},
        {3, 8, "x3Slate", "x3Border"},
        {5, 8, "startingSlate", "startingBorder"},
        {11, 8, "startingSlate", "startingBorder"},
        {8, 7, "slate", "border"},
    };
    for (const bool large : {true, false}) {
        const auto bases = large ? slates.largeBoardBases() : slates.smallBoardBases();
        const auto borders = large ? slates.largeBoardBorders() : slates.smallBoardBorders();
        // Of the 17 * 17 = 289 cells, 241 have a base, which leaves 48 bare. There are four fewer
        // borders than bases, as a cell may have a base without a border.
        EXPECT_EQ(bases->numChildren(), 241U);
        EXPECT_EQ(borders->numChildren(), 237U);
        for (const auto& [column, row, face, border] : cells) {
            EXPECT_EQ(textureAt(*bases, column, row), slates.getTexture(face, large)) << column << "," << row;
            EXPECT_EQ(textureAt(*borders, column, row), slates.getTexture(border, large)) << column << "," << row;
        }
    }
}

TEST(SlateTextureFactory, ItsBoardsOutliveTheViewsThatBorrowThem) {
    ViewFixture view;
    const auto bases = view.slateFactory().smallBoardBases();
    const auto board = view.show<platform::Sprite>();
    // The layer belongs to the factory and is only lent to this view through a shared pointer.
    board->addChild(bases);
    board->dispose();

    // Disposing of the view must detach the borrowed layer but leave its children alone, or the
    // next view to borrow it would show an empty board.
    EXPECT_EQ(bases->parent(), nullptr);
    EXPECT_EQ(bases->numChildren(), 241U);
}

TEST(TextureFactories, DrawInDevicePixelsWithoutHalfCoveredEdges) {
    // Sizes are whole device pixels for one card or cell. The small board fits the screen's width,
    // for example 17 * 26 = 442 of 480 and 17 * 17 = 289 of 320, while the large one, 17 * 64 =
    // 1088 of 480, does not.
    const struct {
        platform::PixelSize screen;
        std::string_view device;
        double smallCard, largeCard, smallSlate, largeSlate;
    } cases[] = {
        {{480, 800}, "", 24, 60, 26, 64},
        {{800, 1200}, "", 40, 100, 43, 106},
        {{640, 1136}, "iPhone5", 35, 88, 37, 94},
        {{320, 480}, "iPhone2", 16, 50, 17, 53},
    };
    for (const auto& [screen, device, smallCard, largeCard, smallSlate, largeSlate] : cases) {
        SCOPED_TRACE(screen.width);
        ViewFixture view(screen, device);
        EXPECT_EQ(view.cardFactory().smallCardWidth(), smallCard);
        EXPECT_EQ(view.cardFactory().largeCardWidth(), largeCard);
        // The width must be exactly 17 whole cells; a fractional cell size would put edges between
        // pixels.
        EXPECT_EQ(view.slateFactory().smallBoardBases()->width(), 17 * smallSlate);
        EXPECT_EQ(view.slateFactory().largeBoardBorders()->width(), 17 * largeSlate);
        // One partly covered edge pixel has an alpha below 0xFF and fails here. On screen it would
        // let the background through as a seam between cells.
        EXPECT_TRUE(isOpaque(view.slateFactory().getTexture(SlateTextureFactory::REGULAR_SLATE, false)));
        EXPECT_TRUE(isOpaque(view.uiFactory().getTexture(UITextureFactory::GAME_HEADER_ACTIVE_BACKGROUND)));
    }
}

}  // namespace
}  // namespace tessaro
