#pragma once

#include "app/views/MainMenuHeader.h"
#include "app/views/TessaroPage.h"
#include "platform/controls/ScrollContainer.h"

#include <memory>

namespace tessaro {

class IUITextureFactory;

/// The base of the pages outside a game: the logo at the top, and the parts that most of them put under it.
class MenuPage : public TessaroPage {
public:
    /// Disposes all that is on the page. An override disposes the panels that may be off it.
    void destroy() override;

protected:
    /// The factory outlives the page.
    MenuPage(double scaleFactor, int stageWidth, int stageHeight, const IUITextureFactory& uiFactory);

    [[nodiscard]] const IUITextureFactory& uiFactory() const { return _uiFactory; }
    [[nodiscard]] double logoBottom() const { return _logo->bounds().bottom(); }

    /// Adds the header bar under the logo. Its buttons send `back` and `settings`.
    template <class Back, class Settings>
    std::shared_ptr<MainMenuHeader> addHeader(const Back& back, const Settings& settings) {
        auto header = addNew<MainMenuHeader>(stageWidth(), scaleFactor(), _uiFactory);
        header->setY(logoBottom());
        sendOnClick(header->backButton(), back);
        sendOnClick(header->settingsButton(), settings);
        return header;
    }

    /// Adds a header bar that leads one page back, and to the settings.
    std::shared_ptr<MainMenuHeader> addHeader();

    /// Adds a scroll container that fills the page under `header`.
    std::shared_ptr<platform::ScrollContainer> addScrollerUnder(const MainMenuHeader& header);

    template <class EventClass>
    void sendOnClick(Button& button, const EventClass& event) {
        button.onClick(this, [this, event] { dispatchEvent(EventClass(event)); });
    }

private:
    const IUITextureFactory& _uiFactory;
    std::shared_ptr<platform::DisplayObject> _logo;
};

}  // namespace tessaro
