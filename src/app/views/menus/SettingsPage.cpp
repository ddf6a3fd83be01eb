/*
 * Builds the settings panel from top to bottom inside a scroller, and turns taps on it into events
 * for the rest of the app. Each building step gets the y where the one before it ended and returns
 * the y from which the next goes on, so their order is the layout. The sound and the colour are
 * kept here as well as sent out, because the labels and marks are drawn from them. The two pop-up
 * panels are built once, stay off the page until needed, and must therefore be disposed apart from
 * it.
 */
#include "app/views/menus/SettingsPage.h"

#include "app/constants/TessaroCopyConstants.h"
#include "app/events/BackgroundColourEvent.h"
#include "app/events/ChangePasswordEvent.h"
#include "app/events/LoginEvent.h"
#include "app/events/SoundSettingEvent.h"
#include "app/factories/IUITextureFactory.h"
#include "app/modules/pagecontroller/PageEvent.h"
#include "app/views/generic/ColouredButton.h"
#include "app/views/panels/AutoTextPanel.h"
#include "app/views/panels/BasicInputPanel.h"
#include "app/views/textfields/GameText.h"
#include "platform/display/Stage.h"
#include "platform/runtime/LinkOpener.h"
#include "platform/runtime/SoundPlayer.h"
#include "platform/runtime/Text.h"
#include "tessaro/constants/TessaroGameConstants.h"

#include <cmath>

namespace tessaro {
namespace {

using Copy = TessaroCopyConstants;

constexpr auto TITLE = "Settings";
constexpr auto COLOUR_LABEL = "Background colour";
// Ends in its separator, since soundLabel puts ON or OFF right behind it.
constexpr auto SOUND_LABEL = "Sound  -  ";

/// The skins, by the game mode whose colour they wear; any other key is grey.
constexpr std::string_view MARKED = TessaroGameConstants::FRIENDLY_GAME;
constexpr std::string_view ACTION = TessaroGameConstants::RANKED_GAME;
constexpr std::string_view UNMARKED = "";

// These lengths are design pixels. The layout multiplies them by the scale factor, but the width
// and height of a button go to it unscaled, together with the factor.
constexpr double PANEL_INSET = 10;
constexpr double TITLE_TOP = 10;
constexpr double TITLE_SIZE = 40;
constexpr double TITLE_HEIGHT = 55;
constexpr double DIVIDER_GAP = 15;
constexpr double LABEL_SIZE = 30;
constexpr double LABEL_HEIGHT = 45;
constexpr double PANEL_FOOT = 20;

/// The big buttons are this much narrower than the panel, and stand this many of their heights apart.
constexpr double BIG_BUTTON_INSET = 25;
// The distance from centre to centre, so a tenth of a button's height stays free between two of
// them.
constexpr double BIG_BUTTON_SPACING = 1.1;
/// The first one's centre lies this many of its heights below the divider's top.
constexpr double FIRST_BUTTON_DROP = 0.75;

constexpr double COLOUR_BUTTON_WIDTH = 439.8;
constexpr double COLOUR_BUTTON_HEIGHT = 63.1;
// Also from centre to centre: 1.25 times 63.1 puts the colour buttons 78.875 design pixels apart.
constexpr double COLOUR_BUTTON_SPACING = 1.25;

constexpr double PASSWORD_BUTTON_WIDTH = 250;
constexpr double PASSWORD_BUTTON_HEIGHT = 75;

}  // namespace

SettingsPage::SettingsPage(const IUITextureFactory& uiFactory, std::uint32_t currentColour, bool soundSetting,
                           double scaleFactor, int stageWidth, int stageHeight, bool is3Gs, bool isFacebookUser)
    : MenuPage(scaleFactor, stageWidth, stageHeight, uiFactory),
      _currentColour(currentColour),
      _soundSetting(soundSetting),
      _is3Gs(is3Gs),
      _isFacebookUser(isFacebookUser) {}

void SettingsPage::addedToStage() {
    // Both lead back to where the route began.
    const auto header = addHeader(PageEvent(PageEvent::BACK_PAGE), PageEvent(PageEvent::BACK_PAGE));
    _scroller = addScrollerUnder(*header);

    const double scale = scaleFactor();
    // Already in screen pixels. It must be set before any heading or big button is added, as both
    // take their width from it.
    _panelWidth = stageWidth() - 2 * PANEL_INSET * scale;
    auto& panel = _scroller->content();
    _panelBackground = uiFactory().getGenericPanelBackground();
    _panelBackground->setPosition(PANEL_INSET * scale, PANEL_INSET * scale);
    _panelBackground->setWidth(_panelWidth);
    _panelBackground->setTouchable(false);
    // Added before the texts and buttons, so that it is drawn behind them.
    panel.addChild(_panelBackground);

    const double dividerTop = addTitle(panel, _panelBackground->y() + TITLE_TOP * scale);
    const double soundBottom = addAccountButtons(panel, dividerTop);
    // The centre of the last colour button comes back here, not its bottom edge, and
    // addLinkButtons counts on that.
    const double purpleCentre = addColourButtons(panel, soundBottom);
    const double lastBottom = addLinkButtons(panel, purpleCentre);
    // The height is known only after the last button is placed. At scale 1, with the background at
    // 10 and the last button ending at 900, it is 900 + 20 - 10 = 910.
    _panelBackground->setHeight(lastBottom + PANEL_FOOT * scale - _panelBackground->y());

    buildPanels();
}

double SettingsPage::addHeading(platform::Sprite& panel, std::string_view text, double size, double height,
                                double top) {
    // The text box is as wide as the panel and starts at its left edge. The font size is cut to a
    // whole number: size 30 at scale 1.25 is 37.5 and becomes 37.
    const double scale = scaleFactor();
    const auto heading = makeGameText(_panelWidth, height * scale, text, std::trunc(size * scale));
    heading->setPosition(_panelBackground->x(), top);
    heading->setTouchable(false);
    panel.addChild(heading);
    return heading->bounds().bottom();
}

double SettingsPage::addTitle(platform::Sprite& panel, double top) {
    const double scale = scaleFactor();
    const double titleBottom = addHeading(panel, TITLE, TITLE_SIZE, TITLE_HEIGHT, top);
    _divider = uiFactory().getImage(IUITextureFactory::DIVIDER);
    _divider->setPosition((stageWidth() - _divider->width()) / 2, titleBottom + DIVIDER_GAP * scale);
    _divider->setTouchable(false);
    panel.addChild(_divider);
    // Returns the divider's top, from which FIRST_BUTTON_DROP is measured.
    return _divider->y();
}

double SettingsPage::addAccountButtons(platform::Sprite& panel, double dividerTop) {
    const double spacing = BIG_BUTTON_SPACING * Button::DEFAULT_HEIGHT * scaleFactor();
    // Buttons are placed by their centre. Three quarters of a height below the divider leaves a
    // quarter of a height free above the first button.
    double centre = dividerTop + FIRST_BUTTON_DROP * Button::DEFAULT_HEIGHT * scaleFactor();
    const auto logOut = addBigButton(panel, Copy::LOG_OUT_BUTTON_COPY, MARKED, centre);
    sendOnClick(*logOut, LoginEvent(LoginEvent::LOGOUT));

    // For a Facebook user the centre does not move on here, so the sound button takes this place
    // and no gap is left.
    if (!_isFacebookUser) {
        centre += spacing;
        const auto changePassword = addBigButton(panel, Copy::CHANGE_PASSWORD_BUTTON_COPY, ACTION, centre);
        // The panel goes on the page and not into the scroller, so it does not scroll with the
        // settings. The handler looks the member up when tapped, because buildPanels fills it only
        // after this button is made.
        changePassword->onClick(this, [this] { addChild(_changePasswordPanel); });
    }

    centre += spacing;
    // Kept in a member, since toggleSound rewrites its label.
    _soundButton = addBigButton(panel, soundLabel(), ACTION, centre);
    _soundButton->onClick(this, &SettingsPage::toggleSound);
    return _soundButton->bounds().bottom();
}

double SettingsPage::addColourButtons(platform::Sprite& panel, double top) {
    const double scale = scaleFactor();
    const double labelBottom = addHeading(panel, COLOUR_LABEL, LABEL_SIZE, LABEL_HEIGHT, top);
    const double height = COLOUR_BUTTON_HEIGHT * scale;
    // Half a height below the label's bottom, so the first button begins right under the label.
    double centre = labelBottom + height / 2;
    for (std::size_t index = 0; index < COLOURS.size(); ++index) {
        // The mark goes by value. A stored colour that is none of those in COLOURS leaves every
        // button unmarked.
        const bool isCurrent = COLOURS[index].value == _currentColour;
        auto button = panel.addNew<ColouredButton>(uiFactory(), scale, COLOURS[index].name, COLOUR_BUTTON_WIDTH,
                                                   COLOUR_BUTTON_HEIGHT, isCurrent ? MARKED : UNMARKED);
        button->setPosition(stageWidth() / 2.0, centre);
        button->onClick(this, [this, index] { pickColour(index); });
        // Stored under the same index as its colour, which pickColour relies on. The move comes
        // last, as the button is still used above.
        _colourButtons[index] = std::move(button);
        centre += COLOUR_BUTTON_SPACING * height;
    }
    return _colourButtons.back()->y();
}

double SettingsPage::addLinkButtons(platform::Sprite& panel, double purpleCentre) {
    const double spacing = BIG_BUTTON_SPACING * Button::DEFAULT_HEIGHT * scaleFactor();
    // Starts from a centre, so one whole spacing leads to the next centre without half a height
    // being added.
    double centre = purpleCentre + spacing;
    const auto credits = addBigButton(panel, Copy::CREDITS_BUTTON_COPY, ACTION, centre);
    sendOnClick(*credits, PageEvent(PageEvent::NEXT_PAGE));

    const auto openOnClick = [this](Button& button, const std::string& link) {
        // The link is captured by value, because the handler runs long after the string passed in
        // may be gone.
        button.onClick(this, [link] { platform::Stage::current().links().open(link); });
    };
    centre += spacing;
    openOnClick(*addBigButton(panel, Copy::VISIT_WEBSITE_BUTTON_COPY, ACTION, centre), Copy::TESSARO_WEBSITE_URL);
    centre += spacing;
    const auto feedback = addBigButton(panel, Copy::FEEDBACK_BUTTON_COPY, ACTION, centre);
    openOnClick(*feedback, Copy::FEEDBACK_EMAIL);
    return feedback->bounds().bottom();
}

std::shared_ptr<ColouredButton> SettingsPage::addBigButton(platform::Sprite& panel, std::string_view text,
                                                           std::string_view colour, double centreY) {
    // The button takes design pixels, so the panel's width is divided by the scale first. On a
    // stage 640 wide at scale 2 the panel is 600 wide, and the button gets 600 / 2 - 25 = 275.
    auto button =
        panel.addNew<ColouredButton>(uiFactory(), scaleFactor(), text, _panelWidth / scaleFactor() - BIG_BUTTON_INSET,
                                     Button::DEFAULT_HEIGHT, colour);
    button->setPosition(stageWidth() / 2.0, centreY);
    return button;
}

// Makes both pop-ups without adding them to the page. The password panel appears on a tap, the
// result panel when changePasswordResult is called.
void SettingsPage::buildPanels() {
    _changePasswordPanel =
        std::make_shared<BasicInputPanel>(scaleFactor(), stageWidth(), stageHeight(), uiFactory(), _is3Gs);
    _changePasswordPanel->setDisableBackground(true);
    _changePasswordPanel->setHideTyping(true);
    _changePasswordPanel->addButton(Copy::BUTTON_TEXT_SUBMIT, PASSWORD_BUTTON_WIDTH, PASSWORD_BUTTON_HEIGHT)
        ->onClick(this, &SettingsPage::submitPassword);
    _changePasswordPanel->addButton(Copy::BUTTON_TEXT_CANCEL, PASSWORD_BUTTON_WIDTH, PASSWORD_BUTTON_HEIGHT)
        ->onClick(this, &SettingsPage::cancelPassword);
    _changePasswordPanel->setText(Copy::CHANGE_PASSWORD_PANEL_COPY);

    _resultPanel = std::make_shared<AutoTextPanel>(scaleFactor(), stageWidth(), stageHeight(), uiFactory(), _is3Gs);
    _resultPanel->setDisableBackground(true);
    _resultPanel->addDismissButton(Copy::BUTTON_TEXT_OKAY);
}

void SettingsPage::toggleSound() {
    // The flag turns first, since the volume, the label and the event below all read the new
    // value.
    _soundSetting = !_soundSetting;
    platform::Stage::current().sounds().setMasterVolume(_soundSetting ? 1 : 0);
    _soundButton->setText(soundLabel());
    dispatchEvent(SoundSettingEvent(SoundSettingEvent::CHANGE_SOUND_SETTING, _soundSetting));
}

void SettingsPage::pickColour(std::size_t index) {
    // Every button is repainted, so the one marked before need not be remembered. Picking the
    // present colour again sends its event again.
    for (std::size_t other = 0; other < COLOURS.size(); ++other) {
        _colourButtons[other]->changeColour(other == index ? MARKED : UNMARKED);
    }
    _currentColour = COLOURS[index].value;
    dispatchEvent(BackgroundColourEvent(BackgroundColourEvent::CHANGE_COLOUR, _currentColour));
}

void SettingsPage::submitPassword() {
    // A copy, because the input is emptied before the event that carries the password is sent.
    const std::string password = _changePasswordPanel->inputText();
    // With fewer than 4 characters, as in "abc", nothing is sent and the panel stays open with its
    // text.
    if (platform::characterCount(password) < MINIMUM_PASSWORD_LENGTH) {
        return;
    }
    // A typed password is not left behind for the next opening.
    _changePasswordPanel->setInputText("");
    // The panel is taken off the page by changePasswordResult once the outcome is known.
    _changePasswordPanel->dismiss(false);
    dispatchEvent(ChangePasswordEvent(ChangePasswordEvent::CHANGE_PASSWORD, password));
}

void SettingsPage::cancelPassword() {
    _changePasswordPanel->setInputText("");
    _changePasswordPanel->dismiss(true);
}

void SettingsPage::changePasswordResult(bool success) {
    // Both panels are null until the page has been on the stage, and a result that comes before
    // then shows nothing.
    if (_changePasswordPanel) {
        _changePasswordPanel->removeFromParent();
    }
    if (_resultPanel) {
        _resultPanel->setText(success ? Copy::CHANGE_PASSWORD_SUCCESS_MESSAGE : Copy::CHANGE_PASSWORD_FAILED_MESSAGE);
        addChild(_resultPanel);
    }
}

std::string SettingsPage::soundLabel() const {
    return std::string(SOUND_LABEL) + (_soundSetting ? "ON" : "OFF");
}

void SettingsPage::destroy() {
    // The panels may be off the page, where disposing its children would not reach them. The casts
    // give the list a single element type, and a null panel stays null through them.
    for (const auto& panel : {std::static_pointer_cast<BasePanel>(_changePasswordPanel),
                              std::static_pointer_cast<BasePanel>(_resultPanel)}) {
        if (panel) {
            panel->dispose();
        }
    }
    MenuPage::destroy();
}

}  // namespace tessaro
