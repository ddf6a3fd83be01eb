/*
 * Runs a login by e-mail as three steps in one panel: the address, then either the password or a
 * new account with two inputs. The goto methods empty the inputs and call enter, which sets
 * labels, masking and the visibility of the second input for the step, while reDraw makes room for
 * what the step shows. The OK button checks the inputs and dispatches COMPLETE only if they pass.
 * The panel never moves on by itself: its owner listens for COMPLETE and CANCEL and calls the goto
 * method that fits.
 */
#include "app/views/menus/LoginWithEmailPanel.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/views/textfields/GameText.h"
#include "platform/runtime/Text.h"

#include <algorithm>

namespace tessaro {
namespace {

constexpr double BUTTON_WIDTH = 250;
constexpr double BUTTON_HEIGHT = 75;

/// What the box grows by under its inputs at least, in heights of the OK button: room for the error line, and in the
/// third step for the second input too.
constexpr double EXTRA_HEIGHT_ONE_INPUT = 0.5;
constexpr double EXTRA_HEIGHT_TWO_INPUTS = 2;

/// From the top of the first input to the second header's, in input heights, and from there to the second input's,
/// in header heights.
constexpr double SECOND_HEADER_DROP = 1.5;
constexpr double SECOND_INPUT_DROP = 1.5;
/// How far the prompt and the first input rise for the second pair, in second backings.
constexpr double PROMPT_RISE = 0.25;
constexpr double FIRST_INPUT_RISE = 0.5;

constexpr double HEADER_HEIGHT = 34;
constexpr double HEADER_FONT_SIZE = 25;
constexpr double ERROR_LINE_HEIGHT = 35;
constexpr double ERROR_FONT_SIZE = 25;
/// Keeps a long error off the edges of the box.
constexpr double ERROR_LINE_INSET = 20;
constexpr platform::Colour ERROR_COLOUR = 0xFF0000;
constexpr double BUTTON_BOTTOM_MARGIN = 10;

// Knows ASCII blanks only. The bytes of a longer UTF-8 character never match one, so a test byte
// by byte cannot split a character.
bool isBlank(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r' || character == '\f' ||
           character == '\v';
}

}  // namespace

LoginWithEmailPanel::LoginWithEmailPanel(double scaleFactor, int stageWidth, int stageHeight,
                                         const IUITextureFactory& uiFactory, bool is3GS)
    : BasicInputPanel(scaleFactor, stageWidth, stageHeight, uiFactory, is3GS),
      _okayButton(addButton(TessaroCopyConstants::BUTTON_TEXT_CONNECT, BUTTON_WIDTH, BUTTON_HEIGHT)),
      _secondHeader(addNew<platform::TextField>(
          stageWidth, HEADER_HEIGHT * scaleFactor, TessaroCopyConstants::EMAIL_LOGIN_PANEL_ENTER_PASSWORD,
          TessaroCopyConstants::TESSARO_GAME_FONT, HEADER_FONT_SIZE * scaleFactor, WHITE)),
      _second(buildInputField()),
      _errorLine(makeGameText(stageWidth, ERROR_LINE_HEIGHT * scaleFactor, {}, ERROR_FONT_SIZE * scaleFactor,
                              ERROR_COLOUR, FontWeight::Bold)) {
    setDisableBackground(true);
    // The login buttons under the dim stay in use.
    letTouchesThroughDim();
    _secondHeader->setTouchable(false);
    _second.field->setVAlign(platform::VAlign::Bottom);
    _errorLine->setTouchable(false);
    addChild(_errorLine);

    _okayButton->onClick(this, &LoginWithEmailPanel::handleOkay);
    addButton(TessaroCopyConstants::BUTTON_TEXT_CANCEL, BUTTON_WIDTH, BUTTON_HEIGHT)->onClick(this, [this] {
        dispatchEvent(platform::Event(CANCEL));
    });
    // Comes last because enter works on the OK button, the second header and the second input.
    gotoEmailAddressCheck();
}

void LoginWithEmailPanel::gotoEmailAddressCheck() {
    // The inputs are emptied before enter stops hiding the typing, so a password from the step
    // before is not there to be shown.
    setInputText({});
    setInputText2({});
    enter(Step::Email, TessaroCopyConstants::EMAIL_LOGIN_PANEL_ENTER_EMAIL, TessaroCopyConstants::BUTTON_TEXT_CONNECT);
}

void LoginWithEmailPanel::gotoPasswordScreen() {
    // The address and the password share the first input, so the address has to go. The second
    // input is hidden in this step and needs no clearing.
    setInputText({});
    enter(Step::Password, TessaroCopyConstants::EMAIL_LOGIN_PANEL_ENTER_PASSWORD,
          TessaroCopyConstants::BUTTON_TEXT_LOGIN);
}

void LoginWithEmailPanel::gotoAccountCreationScreen() {
    setInputText({});
    setInputText2({});
    enter(Step::NewAccount, TessaroCopyConstants::EMAIL_LOGIN_PANEL_SELECT_USERNAME,
          TessaroCopyConstants::BUTTON_TEXT_CREATE);
}

void LoginWithEmailPanel::showUsernameNotUniqueError() {
    _errorLine->setText(USERNAME_NOT_UNIQUE);
    setInputText({});
}

void LoginWithEmailPanel::enter(Step step, std::string_view prompt, std::string_view okayLabel) {
    // Set before the calls below, because reDraw lays the panel out by _step.
    _step = step;
    const bool hasTwoInputs = step == Step::NewAccount;
    // The password is in the first input in the second step, but in the second input in the third,
    // where the first holds the user name and stays readable.
    setHideTyping(step == Step::Password);
    _second.field->setMasked(hasTwoInputs);
    _secondHeader->setVisible(hasTwoInputs);
    _second.field->setVisible(hasTwoInputs);
    _second.backing->setVisible(hasTwoInputs);
    _okayButton->setText(okayLabel);
    setText(prompt);
}

// Starts from the places that the input panel gives the prompt and the first input, then shifts
// them and enlarges the box. The parts have to be moved in this order, since the space needed is
// measured from the last input once it is in place.
void LoginWithEmailPanel::reDraw() {
    BasicInputPanel::reDraw();
    const double buttonHeight = _okayButton->height();
    const double margin = BUTTON_BOTTOM_MARGIN * scaleFactor();
    const bool hasTwoInputs = _step == Step::NewAccount;
    // The third step has two possible errors on longer inputs, and its line gets double the
    // height.
    const double errorHeight = (hasTwoInputs ? 2 : 1) * ERROR_LINE_HEIGHT * scaleFactor();
    const auto& first = input();
    if (hasTwoInputs) {
        // Room for the second pair comes from above as well as from below.
        const double secondBackingHeight = first.backing->height();
        textField().setY(textField().y() - PROMPT_RISE * secondBackingHeight);
        // With a backing 80 high, the prompt rises by 20 and the first input by 40.
        placeInput(first, first.field->y() - FIRST_INPUT_RISE * secondBackingHeight);
        placeSecondInput(first);
    }

    // The error line goes between the last input and the buttons.
    platform::Rectangle area = activeArea();
    const double lastBottom = (hasTwoInputs ? _second : first).backing->bounds().bottom();
    // What is missing under the last input for the error line, the buttons and two margins; it is
    // negative if there is room to spare. At scale 1 with one input ending at 300, a box ending at
    // 380 and buttons 75 high, it is 300 + 35 + 75 + 20 - 380 = 50. That beats the minimum of
    // 37.5, so the box grows by 50.
    const double needed = lastBottom + errorHeight + buttonHeight + 2 * margin - area.bottom();
    const double extra =
        std::max((hasTwoInputs ? EXTRA_HEIGHT_TWO_INPUTS : EXTRA_HEIGHT_ONE_INPUT) * buttonHeight, needed);
    area.height += extra;
    // Half of the growth goes up and half down, so the box keeps its centre. The prompt and input
    // rise by the same half: in the example the input ends at 275 and the box at 405, which leaves
    // exactly the 130 needed.
    area.y -= extra / 2;
    setActiveArea(area);
    textField().setY(textField().y() - extra / 2);
    placeInput(first, first.field->y() - extra / 2);
    if (hasTwoInputs) {
        // The second pair hangs from the first input, which has just moved, so it is placed again.
        placeSecondInput(first);
    }
    // Only the grown backing is drawn again; the input panel's own redraw would put the inputs back where they were.
    BasePanel::reDraw();  // NOLINT(bugprone-parent-virtual-call)

    _errorLine->setHeight(errorHeight);
    const double inset = ERROR_LINE_INSET * scaleFactor();
    _errorLine->setWidth(area.width - 2 * inset);
    _errorLine->setPosition(area.x + inset, area.bottom() - margin - buttonHeight - errorHeight);
}

void LoginWithEmailPanel::placeSecondInput(const Input& first) {
    _secondHeader->setWidth(activeArea().width);
    // With the first field at 100 and 60 high, the header goes to 190; at 34 high, it puts the
    // second input at 241.
    _secondHeader->setPosition(activeArea().x, first.field->y() + SECOND_HEADER_DROP * first.field->height());
    placeInput(_second, _secondHeader->y() + SECOND_INPUT_DROP * _secondHeader->height());
}

// Only the texts are dropped, so no password waits in a closed panel. The step stays for the next
// time the panel is shown.
void LoginWithEmailPanel::onDismissEnded(bool remove) {
    setInputText({});
    setInputText2({});
    BasicInputPanel::onDismissEnded(remove);
}

void LoginWithEmailPanel::handleEnter(MobileInputTextField& field) {
    // Enter in the user name leads on to the password. From the other inputs it goes to the base
    // class.
    if (_step == Step::NewAccount && &field == input().field.get()) {
        _second.field->activate();
    } else {
        BasicInputPanel::handleEnter(field);
    }
}

void LoginWithEmailPanel::handleOkay() {
    // An error stops here without an event, so listeners to COMPLETE can rely on the checks having
    // passed.
    if (const std::string_view error = validationError(); !error.empty()) {
        _errorLine->setText(error);
        return;
    }
    dispatchEvent(platform::Event(COMPLETE));
}

// An empty result means that the inputs pass. The first failing check wins, so a short user name
// is reported before a short password.
std::string_view LoginWithEmailPanel::validationError() const {
    switch (_step) {
    case Step::Email:
        return EmailPattern::matches(inputText()) ? "" : EMAIL_VALIDATION_ERROR_MESSAGE;
    case Step::Password:
        // Nothing is checked here, not even for an empty password; a wrong one is reported later
        // through showPasswordIsIncorrectError.
        return {};
    case Step::NewAccount:
        // Lengths are counted in characters after cleaning, so runs of blanks do not help a short
        // name over the minimum.
        if (platform::characterCount(cleaned(inputText())) < MINIMUM_LENGTH) {
            return USERNAME_TOO_SHORT_ERROR_MESSAGE;
        }
        return platform::characterCount(cleaned(inputText2())) < MINIMUM_LENGTH ? PASSWORD_VALIDATION_ERROR_MESSAGE
                                                                                : "";
    }
    return {};
}

// Keeps a single space between other characters and drops any other run of blanks whole, without
// leaving a space in its place. "a b" stays as it is, while "a" and "b" with two spaces or one tab
// between them become "ab". A lone space at either end is kept too.
std::string LoginWithEmailPanel::cleaned(std::string_view text) {
    std::string result;
    for (std::size_t index = 0; index < text.size();) {
        if (!isBlank(text[index])) {
            result += text[index++];
            continue;
        }
        std::size_t end = index;
        while (end < text.size() && isBlank(text[end])) {
            ++end;
        }
        if (end - index == 1 && text[index] == ' ') {
            result += ' ';
        }
        index = end;
    }
    return result;
}

}  // namespace tessaro
