/*
 * Hands out textures and images by name, and stretchable backgrounds through a method for each.
 * The constants are the names to ask with; they are plain strings, so the compiler accepts a wrong
 * one and the mistake shows only at run time, as an empty texture from `getTexture` or an
 * exception from `getImage`. The order of use is `generateTextures`, then a wait for `COMPLETE` or
 * `isReady`, then the getters. Ownership differs between them: images from `getImage` and the
 * skins are new on each call, while the loading visual is one sprite that its users share.
 */
#pragma once

#include "app/factories/ITextureFactory.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <string_view>

namespace tessaro {

/// Every texture of the app's skin. There is nothing to give until `isReady`.
class IUITextureFactory : public ITextureFactory {
public:
    using Skin = std::shared_ptr<platform::NineSliceImage>;

    // Nine-slice skins.
    static constexpr std::string_view GENERIC_MENU_BACKGROUND_NINE_SLICE = "genericMenuBackgroundNineSlice";
    // As static constexpr members these need no definition elsewhere, and they view string
    // literals, so a copy of the view stays valid for as long as the program runs.
    static constexpr std::string_view INPUT_BACKGROUND = "inputBackground";
    // The value is "menuHeader", without "Background". Several values here differ from their
    // constants' names in this way, so pass the constant rather than a string made up from its
    // name.
    static constexpr std::string_view MENU_HEADER_BACKGROUND = "menuHeader";
    static constexpr std::string_view MENU_HEADER_BUTTON = "menuHeaderButton";
    static constexpr std::string_view CHAT_INPUT_BACKGROUND = "chatInputBackground";
    static constexpr std::string_view GAME_FOOTER_BUTTON_BACKGROUND = "gameButtonBackground";
    static constexpr std::string_view GENERIC_BUTTON_BACKGROUND = "genericButtonBackground";
    // The four game modes have a background each, here and in the three lines below, and an icon
    // each further down; a new mode would need both, and a getter for its background.
    static constexpr std::string_view FRIENDLY_GAME_BUTTON_BACKGROUND = "friendlyGameButtonBackground";
    static constexpr std::string_view RANKED_GAME_BUTTON_BACKGROUND = "rankedGameButtonBackground";
    static constexpr std::string_view PASS_AND_PLAY_GAME_BUTTON_BACKGROUND = "passAndPlayGameButtonBackground";
    static constexpr std::string_view ADRENALINE_GAME_BUTTON_BACKGROUND = "adrenalineGameButtonBackground";
    static constexpr std::string_view GREY_BUTTON_BACKGROUND = "greyButtonBackground";
    static constexpr std::string_view SCROB_BAR_BACKGROUND = "scrobBarBackground";
    static constexpr std::string_view CHAT_BUBBLE_PLAYER = "chatBubblePlayer";
    static constexpr std::string_view CHAT_BUBBLE_OPPONENT = "chatBubbleOpponent";

    // Outlines of moves on the board: the last move, an invalid line and a valid one.
    static constexpr std::string_view YELLOW_OUTLINE = "yellowOutline";
    static constexpr std::string_view RED_OUTLINE = "redOutline";
    static constexpr std::string_view GREEN_OUTLINE = "greenOutline";

    // The logo and the loading wheel.
    static constexpr std::string_view TESSARO_LOGO = "tessaroLogo";
    static constexpr std::string_view LOADING_VISUAL = "loadingVisual";

    // The game screen's header and footer.
    static constexpr std::string_view GAME_HEADER_FOOTER_BACKGROUND = "gameHeaderFooterBackground";
    static constexpr std::string_view GAME_HEADER_ACTIVE_BACKGROUND = "headerSegmentActive";
    // A different key from `BACK_BUTTON_ON`, whose value is "backButtonOn"; the two can't stand in
    // for each other.
    static constexpr std::string_view MENU_SCREEN_BACK_BUTTON = "menuBackButton";
    static constexpr std::string_view CLOCK_ICON = "clockIcon";
    // From here to `PASS_BUTTON_OFF` the names come in pairs, one stem ending in "On" and in
    // "Off". Both are written out, as nothing here derives one from the other.
    static constexpr std::string_view CHAT_BUTTON_ON = "chatButtonOn";
    static constexpr std::string_view CHAT_BUTTON_OFF = "chatButtonOff";
    static constexpr std::string_view HANDS_GUIDE_ON = "handsGuideOn";
    static constexpr std::string_view HANDS_GUIDE_OFF = "handsGuideOff";
    static constexpr std::string_view PLAY_CARDS_ON = "playCardsOn";
    static constexpr std::string_view PLAY_CARDS_OFF = "playCardsOff";
    static constexpr std::string_view RECALL_CARDS_ON = "recallCardsOn";
    static constexpr std::string_view RECALL_CARDS_OFF = "recallCardsOff";
    static constexpr std::string_view SWAP_CARDS_ON = "swapCardsOn";
    static constexpr std::string_view SWAP_CARDS_OFF = "swapCardsOff";
    static constexpr std::string_view EXPAND_MENU_ON = "expandMenuOn";
    static constexpr std::string_view EXPAND_MENU_OFF = "expandMenuOff";
    static constexpr std::string_view HELP_BUTTON_ON = "helpButtonOn";
    static constexpr std::string_view HELP_BUTTON_OFF = "helpButtonOff";
    static constexpr std::string_view RESIGN_BUTTON_ON = "resignButtonOn";
    static constexpr std::string_view RESIGN_BUTTON_OFF = "resignButtonOff";
    static constexpr std::string_view PASS_BUTTON_ON = "passButtonOn";
    static constexpr std::string_view PASS_BUTTON_OFF = "passButtonOff";
    // Has no "Off" partner in this list, so code that switches between the two names of a pair
    // can't treat it like the buttons above.
    static constexpr std::string_view BACK_BUTTON_ON = "backButtonOn";

    // The rack and the card panels.
    static constexpr std::string_view VREL_FRONT = "vrelFront";
    static constexpr std::string_view VREL_BACKING = "vrelBacking";
    static constexpr std::string_view CARD_TEMPLATE_AREA = "cardTemplateArea";
    // For each suit the value is the suit's word followed by "Card": "heart" gives "heartCard".
    static constexpr std::string_view DIAMOND_CARD = "diamondCard";
    static constexpr std::string_view HEART_CARD = "heartCard";
    static constexpr std::string_view SPADE_CARD = "spadeCard";
    static constexpr std::string_view CLUB_CARD = "clubCard";
    static constexpr std::string_view SCROBBER = "scrobber";

    // The game list and the game modes.
    static constexpr std::string_view IS_MY_TURN_ICON = "isMyTurnIcon";
    static constexpr std::string_view FRIENDLY_GAME_ICON = "friendlyGameIcon";
    static constexpr std::string_view RANKED_GAME_ICON = "rankedGameIcon";
    static constexpr std::string_view ADRENALINE_GAME_ICON = "adrenalineGameIcon";
    // Spelled "passnplay", while the button background of the same mode has "passAndPlay".
    // Changing the ending of one therefore doesn't give the other, though it does for the three
    // other modes.
    static constexpr std::string_view PASS_AND_PLAY_GAME_ICON = "passnplayGameIcon";
    static constexpr std::string_view DELETE_GAME_BUTTON_BACKGROUND = "deleteGameButtonBackground";

    // The menus and the player card.
    static constexpr std::string_view DIVIDER = "divider";
    static constexpr std::string_view SUNBURST = "sunburst";
    static constexpr std::string_view SETTINGS_ICON = "settingsIcon";
    static constexpr std::string_view LOGIN_STATMENT_ICON = "loginIcon";
    static constexpr std::string_view FADED_CIRCLE = "fadedCircle";
    static constexpr std::string_view COINS = "coins";
    static constexpr std::string_view COIN_BURST = "coinBurst";

    // For the theme.
    static constexpr std::string_view LIST_ITEM_HEADER_SKIN = "listItemHeaderSkin";
    static constexpr std::string_view LIST_ITEM_SELECTED_SKIN = "listItemSelectedSkin";
    static constexpr std::string_view LIST_ITEM_UP_SKIN = "listItemUpSkin";
    static constexpr std::string_view SCORE_BUBBLE = "scoreBubble";

    /// Called once, with the screen's plain scale. The font sizes are set at once.
    virtual void generateTextures(double scale) = 0;

    // For code that comes too late for `COMPLETE`: the factory is filled only once, so a listener
    // added after that would wait in vain. Ask here first, and listen only if the answer is no.
    [[nodiscard]] virtual bool isReady() const = 0;
    // This and the next size can be read once `generateTextures` has been called, without waiting
    // for `isReady`, so text can be laid out before there are textures.
    [[nodiscard]] virtual int buttonFontSize() const = 0;
    [[nodiscard]] virtual int gameUIFontSize() const = 0;

    /// Empty for an unknown name.
    [[nodiscard]] virtual platform::Texture getTexture(std::string_view name) const = 0;

    /// A new image on each call. Throws `std::invalid_argument` for an unknown name.
    [[nodiscard]] virtual std::shared_ptr<platform::Image> getImage(std::string_view name) const = 0;
    [[nodiscard]] virtual std::shared_ptr<platform::Image> getTessaroLogo() const = 0;

    /// One of the three outlines, ready to be stretched around a line of cards.
    [[nodiscard]] virtual platform::NineSliceTextures getOutline(std::string_view name) const = 0;

    /// Always the same sprite, untouchable and with its origin at its centre. Disposing it only takes it off its
    /// parent.
    [[nodiscard]] virtual std::shared_ptr<platform::Sprite> getLoadingVisual() const = 0;

    // A new skin on each call, for the caller to size.
    [[nodiscard]] virtual Skin getGenericPanelBackground() const = 0;
    // Each use needs a call of its own. Sizing a skin changes that one object, so two fields that
    // are 200 and 300 wide can't share it.
    [[nodiscard]] virtual Skin getInputBackground() const = 0;
    [[nodiscard]] virtual Skin getMenuBackground() const = 0;
    [[nodiscard]] virtual Skin getMenuButtonBackground() const = 0;
    [[nodiscard]] virtual Skin getChatInputBackground() const = 0;
    [[nodiscard]] virtual Skin getGameFooterButtonBackground() const = 0;
    [[nodiscard]] virtual Skin getGenericButtonBackground() const = 0;
    // The caller picks the getter that goes with its game mode, here or in the three lines below,
    // as there is no lookup by mode.
    [[nodiscard]] virtual Skin getFriendlyButtonBackground() const = 0;
    [[nodiscard]] virtual Skin getRankedButtonBackground() const = 0;
    [[nodiscard]] virtual Skin getPassAndPlayButtonBackground() const = 0;
    [[nodiscard]] virtual Skin getAdrenalineButtonBackground() const = 0;
    [[nodiscard]] virtual Skin getGreyButtonBackground() const = 0;
    [[nodiscard]] virtual Skin getScrobBarBackground() const = 0;
    // The choice between this bubble and the opponent's lies with the caller, who has to know
    // which of the two wrote the message.
    [[nodiscard]] virtual Skin getPlayerChatBubble() const = 0;
    [[nodiscard]] virtual Skin getOpponentChatBubble() const = 0;
};

}  // namespace tessaro
