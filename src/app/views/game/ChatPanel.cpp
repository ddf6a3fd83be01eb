/*
 * Builds the chat screen and keeps its history growing downwards. addChat() turns a message into a
 * bubble or a plain line, puts it where the invisible end piece was, moves that piece below it and
 * starts a timer that scrolls to the end. Typed text takes another path: send() empties the input
 * and dispatches the message as an event, without touching the history. The header is fitted anew
 * for each name that is not empty.
 */
#include "app/views/game/ChatPanel.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/events/ChatUpdateEvent.h"
#include "app/factories/IUITextureFactory.h"
#include "app/views/game/ChatPanelInput.h"
#include "app/views/game/GameBars.h"
#include "app/views/generic/AnimatingTwoStateButton.h"
#include "app/views/textfields/GameText.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace tessaro {

namespace {

constexpr platform::Milliseconds SCROLL_DELAY{500};
constexpr platform::Milliseconds SCROLL_TIME{500};

/// The panel skin's shadow and rim at its left and right, in design pixels, with a pixel to spare for smoothing. They
/// lie off the screen, where they would otherwise show as a line down each edge.
constexpr double SKIN_RIM = 3;

constexpr double HEADER_FONT_SIZE = 28;
constexpr double HEADER_TEXT_HEIGHT = 32;
constexpr double LINE_FONT_SIZE = 24;

constexpr double BUBBLE_WIDTH = 360;
constexpr double LOWEST_BUBBLE = 75;
/// Between a bubble and its side of the screen, and between a bubble and its text.
constexpr double BUBBLE_MARGIN = 15;

// In screen pixels.
constexpr double LINE_GAP = 10;
constexpr double HEADER_TEXT_INSET = 10;
/// The header text grows in steps of this, and stops once it is within one step of the strip's height.
constexpr double HEADER_GROWTH = 5;

}  // namespace

ChatPanel::ChatPanel(double scaleFactor, int stageWidth, int stageHeight, int headerHeight,
                     const IUITextureFactory& uiFactory, std::string_view opponentName)
    : _scaleFactor(scaleFactor), _stageWidth(stageWidth), _uiFactory(uiFactory) {
    const auto backdrop = uiFactory.getGenericPanelBackground();
    // The extra width covers the rim on both sides: at a scale of 2 the backdrop starts at -6 and
    // is 12 wider than the stage.
    backdrop->setWidth(stageWidth + 2 * SKIN_RIM * scaleFactor);
    backdrop->setHeight(stageHeight);
    backdrop->setX(-SKIN_RIM * scaleFactor);
    addChild(backdrop);

    // Built before the history, whose height is what remains between the header and the top of
    // this bar.
    _input = addNew<ChatPanelInput>(stageWidth, scaleFactor, uiFactory);
    _input->setY(stageHeight - _input->height());
    _input->sendButton().onClick(this, &ChatPanel::send);

    _history = addNew<platform::ScrollContainer>(stageWidth, _input->y() - headerHeight);
    _history->setY(headerHeight);
    _history->content().setTouchable(false);
    _historyEnd = _history->content().addNew<platform::Quad>(1, LINE_GAP);
    _historyEnd->setAlpha(0);

    // Creates the header text that updateName() writes to, so it has to run first.
    addHeader();
    updateName(opponentName);

    // Each time the panel comes back, a half-typed message is dropped while the history stays.
    addEventListener(ADDED_TO_STAGE, this, [this] {
        _input->clear();
        fadeIn();
    });
}

void ChatPanel::addChat(std::string_view sender, std::string_view message) {
    if (message.empty()) {
        return;
    }
    const bool isSpoken = sender == MESSAGE_FROM_PLAYER || sender == MESSAGE_FROM_OPPONENT;
    const auto line = isSpoken ? buildBubble(sender, message) : buildServerLine(message);
    line->setY(_historyEnd->bounds().bottom());
    _historyEnd->setY(line->bounds().bottom());
    _history->content().addChild(line);
    scrollToEndSoon();
}

void ChatPanel::updateName(std::string_view name) {
    if (!name.empty()) {
        // Back to full size first, as an earlier long name may have left the type shrunk.
        _headerText->setFontSize(HEADER_FONT_SIZE * _scaleFactor);
        _headerText->setText(TessaroCopyConstants::CHAT_PANEL_CHATTING_WITH + std::string(name));
        fitHeaderText();
    }
}

void ChatPanel::scrollToEnd(Scroll scroll) {
    // Read at the moment of scrolling, so lines added during the delay count.
    const double end = _history->maxVerticalScrollPosition();
    if (scroll == Scroll::Animated) {
        _history->scrollVerticallyTo(end, SCROLL_TIME);
    } else {
        _history->setVerticalScrollPosition(end);
    }
}

void ChatPanel::fadeIn() {
    setAlpha(1);
    scrollToEndSoon();
}

void ChatPanel::addHeader() {
    // Made first because the strip takes the width the button leaves, but added last so that it
    // lies on top.
    const auto closeButton = makeChatButton(_uiFactory, _scaleFactor, _stageWidth);
    closeButton->setName(std::string(CLOSE_BUTTON));
    closeButton->onClick(this, [this] { dispatchEvent(platform::Event(CLOSE_CHAT)); });

    const auto strip = makeHighlightStrip(_uiFactory, _stageWidth - closeButton->width());
    _headerStripHeight = strip->height();
    _headerText = makeGameText(strip->width() - 2 * HEADER_TEXT_INSET, HEADER_TEXT_HEIGHT * _scaleFactor, {},
                               HEADER_FONT_SIZE * _scaleFactor);
    _headerText->setX(HEADER_TEXT_INSET);
    fitHeaderText();

    addChild(makeBarBackground(_uiFactory, _stageWidth));
    addChild(strip);
    addChild(_headerText);
    addChild(closeButton);
}

void ChatPanel::fitHeaderText() {
    // Stops before a step could pass the strip's height: with a strip of 60, a field of 32 grows
    // at most to 57.
    while (_headerText->textBounds().height > _headerText->height() &&
           _headerText->height() <= _headerStripHeight - HEADER_GROWTH) {
        _headerText->setHeight(_headerText->height() + HEADER_GROWTH);
    }
    // A name too long for two lines on the strip gets smaller type rather than running off it.
    shrinkToFitText(*_headerText, _headerText->fontSize());
    _headerText->setY((_headerStripHeight - _headerText->height()) / 2);
}

std::shared_ptr<platform::DisplayObject> ChatPanel::buildServerLine(std::string_view message) const {
    const auto text = makeGameText(_stageWidth, 0, {}, LINE_FONT_SIZE * _scaleFactor);
    setFittedText(*text, message);
    return text;
}

std::shared_ptr<platform::DisplayObject> ChatPanel::buildBubble(std::string_view sender,
                                                                std::string_view message) const {
    const bool isOwn = sender == MESSAGE_FROM_PLAYER;
    const double width = BUBBLE_WIDTH * _scaleFactor;
    const double margin = BUBBLE_MARGIN * _scaleFactor;

    const auto text = makeGameText(width - 2 * margin, 0, {}, LINE_FONT_SIZE * _scaleFactor);
    text->setHAlign(isOwn ? platform::HAlign::Left : platform::HAlign::Right);
    // Has to come before the bubble is sized, because the text's height decides the bubble's.
    setFittedText(*text, message);

    const auto bubble = isOwn ? _uiFactory.getPlayerChatBubble() : _uiFactory.getOpponentChatBubble();
    bubble->setWidth(width);
    // At a scale of 1, a text 30 high would need 60 and gets the minimum of 75; one 100 high gets
    // 130.
    bubble->setHeight(std::max(text->height() + 2 * margin, LOWEST_BUBBLE * _scaleFactor));
    text->setPosition(margin, (bubble->height() - text->height()) / 2);

    const auto line = std::make_shared<platform::Sprite>();
    // The player's own bubbles keep to the left. On a stage 640 wide at a scale of 1, the
    // opponent's start at 640 - 15 - 360 = 265.
    line->setX(isOwn ? margin : _stageWidth - margin - width);
    line->addChild(bubble);
    line->addChild(text);
    return line;
}

void ChatPanel::scrollToEndSoon() {
    // Starting the wait again makes a burst of lines cause one scroll, after the last of them.
    _pendingScroll.cancel();
    _pendingScroll = after(SCROLL_DELAY, [this] { scrollToEnd(); });
}

void ChatPanel::send() {
    // A copy, since the field is emptied before the event carries the text away.
    const std::string message = _input->inputTextfield().text();
    if (!message.empty()) {
        _input->clear();
        dispatchEvent(ChatUpdateEvent(ChatUpdateEvent::SEND_MESSAGE,
                                      {{.sender = std::string(MESSAGE_FROM_PLAYER), .message = message}}));
    }
}

}  // namespace tessaro
