/*
 * Tests the chat panel from the stage: how lines are stacked and scrolled, what is sent, what
 * survives closing, and how it looks on screens of different shapes. The fixture shows one panel
 * and finds its history and input within the view. Scrolling is delayed, so tests either advance
 * the clock by known amounts or let the view settle. The last tests build a screen of their own
 * and compare bounds or rendered pixels, because faults in fonts and backdrops cannot be seen in
 * the tree of objects.
 */
#include "app/views/game/ChatPanel.h"

#include "app/events/ChatUpdateEvent.h"
#include "app/views/game/ChatPanelInput.h"
#include "platform/controls/ScrollContainer.h"
#include "support/app/ViewFixture.h"

#include <gmock/gmock.h>

namespace tessaro {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Chat : testing::Test, support::ViewFixture {
    [[nodiscard]] platform::ScrollContainer& history() const { return *find<platform::ScrollContainer>(); }
    [[nodiscard]] MobileInputTextField& input() const { return find<ChatPanelInput>()->inputTextfield(); }

    // The scrolling tests need more lines than the history can show at once. If they all fitted,
    // the last would be in view without scrolling.
    void addManyLines() const {
        for (int line = 0; line < 20; ++line) {
            panel->addChat(ChatPanel::MESSAGE_FROM_OPPONENT, "Line " + std::to_string(line));
        }
    }

    std::shared_ptr<ChatPanel> panel = show<ChatPanel>(scale(), stageWidth(), stageHeight(), 80, uiFactory(), "");
};

TEST_F(Chat, StacksLinesOnTheirSendersSideAsPlainText) {
    const std::string essay = "<b>" + std::string(200, 'w');
    panel->addChat("msgPlayer", "Mine");
    panel->addChat("msgOpponent", essay);
    // A message that is empty adds no line, whereas one left out, as for msgServer below, shows as
    // "--". Five calls therefore make four lines.
    panel->addChat("msgPlayer", "");
    panel->addChat("", "Unsigned");
    panel->addChat("msgServer");

    const auto lines = findAll<platform::TextField>(history());
    ASSERT_EQ(lines.size(), 4);
    EXPECT_LT(centreOf(*lines[0]).x, 320);
    EXPECT_GT(centreOf(*lines[1]).x, 320);
    EXPECT_EQ(lines[1]->displayedText(), essay);
    // A line without a sender stands in the middle. Four lines have just two bubbles between them.
    EXPECT_EQ(centreOf(*lines[2]).x, 320);
    EXPECT_EQ(lines[3]->text(), "--");
    EXPECT_EQ(findAll<platform::NineSliceImage>(history()).size(), 2);

    // No time has passed, so the history has not scrolled and the first line is still below its
    // top. From there each line must start under the one before and be tall enough for its wrapped
    // text.
    double bottom = history().y();
    for (const auto& line : lines) {
        EXPECT_GT(line->boundsIn(stage).y, bottom);
        EXPECT_LE(line->textBounds().height, line->height());
        bottom = line->boundsIn(stage).bottom();
    }
}

TEST_F(Chat, ScrollsOnceAfterABurstAndAgainOnEachShowing) {
    addManyLines();
    advance(400ms);
    panel->addChat("msgPlayer", "Last");
    advance(400ms);
    // This is 800 ms after the burst and 400 ms after the last line. A scroll timed from the burst
    // with a shorter delay would already have moved the history.
    EXPECT_EQ(history().verticalScrollPosition(), 0);
    settle();
    EXPECT_TRUE(history().boundsIn(stage).contains(find("Last")->boundsIn(stage)));

    // Back at the top with no new line added, the history can reach the end again only because the
    // panel was shown anew.
    history().setVerticalScrollPosition(0);
    panel->dismiss();
    stage.addChild(panel);
    settle();
    EXPECT_TRUE(history().boundsIn(stage).contains(find("Last")->boundsIn(stage)));
}

TEST_F(Chat, CanBeBroughtToItsEndWhileAway) {
    panel->dismiss();
    addManyLines();
    panel->scrollToEnd(ChatPanel::Scroll::AtOnce);
    // Nothing settles between this and the check, so the position set while the panel was away has
    // to hold from the first moment.
    stage.addChild(panel);
    EXPECT_TRUE(history().boundsIn(stage).contains(find("Line 19")->boundsIn(stage)));
}

TEST_F(Chat, SendsWhatWasTypedByButtonOrEnterAndDoesNotShowIt) {
    std::vector<std::string> sent;
    panel->addEventListener(ChatUpdateEvent::SEND_MESSAGE, &stage, [&sent](const ChatUpdateEvent& event) {
        sent.push_back(event.messages.at(0).sender + ':' + event.messages.at(0).message);
    });
    // Nothing has been typed yet, so this tap sends nothing. A single space further down does
    // count as a message.
    tap("Send");
    tap(input());
    type("Good luck");
    pressKey(support::Key::Enter);
    settle();
    // The field is not tapped again: it keeps the focus after Enter.
    type(" ");
    tap("Send");

    EXPECT_THAT(sent, ElementsAre("msgPlayer:Good luck", "msgPlayer: "));
    // The sent text is absent from the history and from the field. It appears as a line when
    // someone passes it to addChat().
    EXPECT_THAT(visibleTexts(), ElementsAre("Send"));
}

TEST_F(Chat, ClosesOnRequestKeepsItsNameAndForgetsADraft) {
    // The close button leads to a CLOSE_CHAT event, and this listener turns that into the
    // dismissal.
    panel->addEventListener(ChatPanel::CLOSE_CHAT, panel.get(), &ChatPanel::dismiss);
    panel->updateName("Bob");
    // An empty name is ignored, so the header still says Bob.
    panel->updateName("");
    tap(input());
    type("A draft");
    tap(ChatPanel::CLOSE_BUTTON);
    EXPECT_EQ(panel->parent(), nullptr);

    stage.addChild(panel);
    EXPECT_THAT(visibleTexts(), ElementsAre("Send", "Chatting with Bob"));
}

TEST(ChatHeader, ALongNameStaysOnTheStripBesideTheCloseButton) {
    for (const platform::PixelSize size : {platform::PixelSize{480, 800}, platform::PixelSize{1280, 1920}}) {
        support::ViewFixture screen(size);
        const auto panel = screen.show<ChatPanel>(screen.scale(), screen.stageWidth(), screen.stageHeight(), 80,
                                                  screen.uiFactory(), "");
        panel->updateName("Bartholomew Featherstonehaugh-Smythe of Wolverhampton");
        const auto header = std::dynamic_pointer_cast<platform::TextField>(
            screen.find("Chatting with Bartholomew Featherstonehaugh-Smythe of Wolverhampton"));
        ASSERT_NE(header, nullptr);
        const platform::Rectangle close = screen.find(ChatPanel::CLOSE_BUTTON)->boundsIn(screen.stage);
        // The header has to fit between the left edge and the close button, and no lower than that
        // button's bottom. The text must also fit the height of its field, or it would be cut off
        // inside it.
        EXPECT_TRUE((platform::Rectangle{0, 0, close.x, close.bottom()}).contains(header->boundsIn(screen.stage)))
            << size.width;
        EXPECT_LE(header->textBounds().height, header->height()) << size.width;
    }
}

TEST(ChatBackdrop, ReachesBothEdgesOfTheScreen) {
    // The two screens differ in shape, 3:5 and 2:3, so a backdrop sized for one of them could
    // leave strips at the sides of the other.
    for (const platform::PixelSize size : {platform::PixelSize{480, 800}, platform::PixelSize{640, 960}}) {
        support::ViewFixture screen(size);
        screen.show<ChatPanel>(screen.scale(), screen.stageWidth(), screen.stageHeight(), 80, screen.uiFactory(), "");
        const platform::Bitmap picture = screen.screenshot();
        const int y = picture.height() / 2;
        // The panel has no lines yet, so the middle row shows plain backdrop and its centre can
        // serve as the colour for both edges.
        const std::uint32_t middle = picture.pixel(picture.width() / 2, y);
        EXPECT_EQ(picture.pixel(0, y), middle) << size.width;
        EXPECT_EQ(picture.pixel(picture.width() - 1, y), middle) << size.width;
    }
}

TEST(ChatText, DrawsEmojiInColourAndChineseAndJapaneseWithoutBoxes) {
    // Every sign that no font has is drawn as the same box. So a sign that is drawn as that box leaves the picture as
    // it was when a sign that no font has takes its place.
    static constexpr std::string_view NOWHERE = "\U0010FFFD";
    const auto without = [](std::string text, std::string_view sign) {
        const auto at = text.find(sign);
        return at == std::string::npos ? text : text.replace(at, sign.size(), NOWHERE);
    };
    support::ViewFixture screen;
    std::shared_ptr<ChatPanel> panel;
    const auto drawn = [&](std::string_view name, std::string_view line) {
        if (panel) {
            // The previous panel must go first, or it would stay on the same screen and show up in
            // the next picture.
            panel->dispose();
        }
        panel = screen.show<ChatPanel>(screen.scale(), screen.stageWidth(), screen.stageHeight(), 80,
                                       screen.uiFactory(), "");
        panel->updateName(name);
        panel->addChat(ChatPanel::MESSAGE_FROM_OPPONENT, line);
        screen.settle();
        return screen.screenshot();
    };
    const std::string name = "Lin 🌟";
    const std::string line = "Good game 🎉👍 好棋 よし";
    const std::string picture = drawn(name, line).encodePng();
    // This proves the method before it is used: U+0378 is unassigned, and if it did not look like
    // NOWHERE, a difference below would mean nothing. Comparing inside EXPECT_TRUE keeps the bytes
    // of the PNG out of a failure message.
    ASSERT_TRUE(drawn(name, line + "\u0378").encodePng() == drawn(name, line + std::string(NOWHERE)).encodePng())
        << "two signs that no font has look alike";

    for (const std::string_view sign : {"🌟", "🎉", "👍", "好", "棋", "よ"}) {
        // A sign that occurs in just one of the two texts leaves the other unchanged, so the
        // picture differs by that sign alone.
        EXPECT_FALSE(drawn(without(name, sign), without(line, sign)).encodePng() == picture) << sign << " is a box";
    }

    // The emoji's yellows and reds, which white text on the blue panel never has.
    const platform::Bitmap shown = drawn(name, line);
    for (const std::string_view sign : {"🌟", "🎉", "👍"}) {
        const std::string text = sign == "🌟" ? "Chatting with " + name : line;
        const auto field = std::dynamic_pointer_cast<platform::TextField>(screen.find(text));
        ASSERT_NE(field, nullptr) << text;
        // The sign's box is mapped from the field to the stage, whose units serve directly as
        // pixels here.
        const platform::Rectangle area = field->globalTransform().map(field->boundsOfText(sign));
        int warm = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
                const std::uint32_t pixel = shown.pixel(x, y);
                // Red is in bits 16 to 23 and blue in the lowest eight. A yellow such as 0xFFCC33
                // has red 255 and blue 51 and counts; white has blue 255 and does not.
                warm += (pixel >> 16 & 0xFF) > 200 && (pixel & 0xFF) < 100 ? 1 : 0;
            }
        }
        EXPECT_GT(warm, 20) << sign;
    }
}

}  // namespace
}  // namespace tessaro
