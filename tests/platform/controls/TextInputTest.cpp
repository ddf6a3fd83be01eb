/*
 * Edits a text field through a TextInput with typed text, keys, the clipboard and taps. A listener
 * records the event types in order, so the tests check what was announced as well as the resulting
 * text. The field is fully transparent, so the text in the screenshots is what the input draws
 * while it edits.
 */
#include "platform/controls/TextInput.h"

#include "platform/display/TextField.h"
#include "support/platform/StageFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

using support::Key;
using testing::ElementsAre;

struct TextInputs : testing::Test, support::StageFixture {
    TextInputs() {
        field->setAlpha(0);
        for (const auto type : {TextInput::CHANGE, TextInput::ENTER, TextInput::FOCUS_IN, TextInput::FOCUS_OUT}) {
            input->addEventListener(type, &listener, [this](const Event& event) { heard.push_back(event.type()); });
        }
    }

    std::shared_ptr<Sprite> panel = show<Sprite>();
    std::shared_ptr<TextField> field = panel->addNew<TextField>(300, 40, "ab", "", 30, 0xFFFFFF);
    std::unique_ptr<TextInput> input = std::make_unique<TextInput>();
    Owner listener;
    std::vector<std::string_view> heard;
};

TEST_F(TextInputs, EditWithCaretSelectionAndClipboard) {
    input->beginEditing(*field);
    // The text becomes "abé". Left puts the caret before the é, and Backspace then removes the b.
    type("é");
    pressKey(Key::Left);
    pressKey(Key::Backspace);
    pressKey(Key::Enter);
    EXPECT_EQ(input->text(), "aé");
    EXPECT_THAT(heard, ElementsAre(TextInput::FOCUS_IN, TextInput::CHANGE, TextInput::CHANGE, TextInput::ENTER));

    // The first paste replaces the selected text with itself and the second adds another copy,
    // which gives "aéaé".
    for (const Key key : {Key::SelectAll, Key::Copy, Key::Paste, Key::Paste}) {
        pressKey(key);
    }
    // A tap at the left edge moves the caret to the start.
    tap({3, 20});
    type(">");
    EXPECT_EQ(input->text(), ">aéaé");
}

TEST_F(TextInputs, LimitCharactersAndKeepToOneLine) {
    input->setMaxChars(5);
    input->beginEditing(*field);
    pressKey(Key::Left);
    // Two of the five places are taken by "ab", so three characters fit between them. Each emoji
    // counts as one, although it takes several bytes.
    type("😀😀xyz");
    EXPECT_EQ(input->text(), "a😀😀xb");

    input->setText("1\n2");
    for (const Key key : {Key::SelectAll, Key::Copy, Key::Paste, Key::Paste}) {
        pressKey(key);
    }
    // The line break turns into a space. Two copies of "1 2" make six characters, and the limit of
    // five cuts off the last.
    EXPECT_EQ(input->text(), "1 21 ");
}

TEST_F(TextInputs, HideWhatIsTypedOverAMaskedField) {
    const std::string blank = screenshot().encodePng();
    const auto pictureOf = [this](std::string_view password) {
        field->setText(password);
        input->beginEditing(*field);
        pressKey(Key::SelectAll);  // Puts the blinking caret out.
        return screenshot().encodePng();
    };
    // Shows first that the pictures can differ, or the equality for the masked field would prove
    // nothing.
    EXPECT_FALSE(pictureOf("iii") == pictureOf("WWW"));
    field->setMasked(true);
    EXPECT_TRUE(pictureOf("iii") == pictureOf("WWW"));
    input->endEditing();
    EXPECT_TRUE(screenshot().encodePng() == blank);
}

TEST_F(TextInputs, EndWhenTheUserOrTheFieldTurnsAway) {
    stage.addEventListener(Stage::BACK_KEY, &listener, [] { FAIL() << "Escape only ends the edit"; });
    TextInput other;
    const std::function<void()> endings[] = {
        [&] { tap({400, 400}); },
        [&] { pressKey(Key::Escape); },
        [&] { other.beginEditing(*field); },
        [&] { stage.addChild(panel); },
        [&] {
            // The edit ends once a frame is drawn with the panel hidden. The panel stays hidden,
            // so this case has to come last.
            panel->setVisible(false);
            drawFrame();
        },
    };
    for (const auto& end : endings) {
        heard.clear();
        input->beginEditing(*field);
        end();
        // An edit that was still open would add a CHANGE event here.
        type("x");
        EXPECT_THAT(heard, ElementsAre(TextInput::FOCUS_IN, TextInput::FOCUS_OUT)) << &end - endings;
    }
}

TEST_F(TextInputs, FollowTheirFieldAndMayBeDestroyedFromTheirOwnEvents) {
    // This runs after the recording listener, so ENTER is noted before the input destroys itself.
    input->addEventListener(TextInput::ENTER, &listener, [this] { input.reset(); });
    input->beginEditing(*field);
    panel->setY(500);
    drawFrame();
    // The field now covers 500 to 540, so this tap hits it only if the input has moved along.
    tap({150, 520});
    ASSERT_TRUE(input->isEditing());

    pressKey(Key::Enter);
    type("x");
    tap({10, 10});
    // Destroying the input sends no FOCUS_OUT, and the later key and tap reach nobody.
    EXPECT_THAT(heard, ElementsAre(TextInput::FOCUS_IN, TextInput::ENTER));
}

}  // namespace
}  // namespace platform
