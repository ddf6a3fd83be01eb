#pragma once

#include "app/views/menus/MenuPage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace tessaro {

class AutoTextPanel;
class BasicInputPanel;
class ColouredButton;

/// The player's account and the app's settings on one scrolling panel: logging out, a new password, the sound, the
/// background colour, the credits and the publisher's links.
class SettingsPage final : public MenuPage {
public:
    struct Colour {
        std::string_view name;
        std::uint32_t value;
    };

    /// In the order of their buttons. The first is also the app's default.
    static constexpr std::array<Colour, 4> COLOURS{{
        {"Blue", 0x287298},
        {"Green", 0x05322A},
        {"Grey", 0x143D4F},
        {"Purple", 0x654066},
    }};

    /// A password needs at least this many characters, spaces included.
    static constexpr std::size_t MINIMUM_PASSWORD_LENGTH = 4;

    /// The colour and the sound are those stored. A Facebook user has no password to change.
    SettingsPage(const IUITextureFactory& uiFactory, std::uint32_t currentColour, bool soundSetting, double scaleFactor,
                 int stageWidth, int stageHeight, bool is3Gs, bool isFacebookUser);

    /// Closes the password panel, and says whether the new password was sent.
    void changePasswordResult(bool success);

    void destroy() override;

private:
    void addedToStage() override;

    /// Each adds under the one before, and returns the bottom of what it added. Sizes are in design pixels.
    double addHeading(platform::Sprite& panel, std::string_view text, double size, double height, double top);
    double addTitle(platform::Sprite& panel, double top);
    double addAccountButtons(platform::Sprite& panel, double dividerTop);
    double addColourButtons(platform::Sprite& panel, double top);
    double addLinkButtons(platform::Sprite& panel, double purpleCentre);

    std::shared_ptr<ColouredButton> addBigButton(platform::Sprite& panel, std::string_view text,
                                                 std::string_view colour, double centreY);
    void buildPanels();

    void toggleSound();
    void pickColour(std::size_t index);
    void submitPassword();
    void cancelPassword();
    [[nodiscard]] std::string soundLabel() const;

    std::uint32_t _currentColour;
    bool _soundSetting;
    bool _is3Gs;
    bool _isFacebookUser;
    double _panelWidth = 0;

    std::shared_ptr<platform::DisplayObject> _panelBackground;
    std::shared_ptr<platform::ScrollContainer> _scroller;
    std::shared_ptr<ColouredButton> _soundButton;
    std::array<std::shared_ptr<ColouredButton>, COLOURS.size()> _colourButtons;
    std::shared_ptr<platform::DisplayObject> _divider;
    std::shared_ptr<BasicInputPanel> _changePasswordPanel;
    std::shared_ptr<AutoTextPanel> _resultPanel;
};

}  // namespace tessaro
