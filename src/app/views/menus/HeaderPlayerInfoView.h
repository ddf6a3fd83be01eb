#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <memory>
#include <string>

namespace tessaro {

class IUITextureFactory;
struct UserStatsVO;

/// The card with the player's name, rank and coins. Its origin is its top left corner. It takes no touches, and its
/// mediator fills it once it is on the stage.
class HeaderPlayerInfoView final : public platform::Sprite {
public:
    /// The card is equally large on a stage of any width.
    HeaderPlayerInfoView(int stageWidth, double scale, const IUITextureFactory& uiFactory);

    /// Changes nothing once the card is disposed.
    void update(const UserStatsVO& stats);

    /// Empty before the first update.
    [[nodiscard]] const std::string& userName() const { return _name->text(); }

    [[nodiscard]] double width() const override { return _width; }
    [[nodiscard]] double height() const override { return _height; }

private:
    std::shared_ptr<platform::TextField> addLine(const platform::Rectangle& box, double fontSize,
                                                 platform::Colour colour);
    void addPurse(double scale, const IUITextureFactory& uiFactory);

    double _width;
    double _height;
    std::shared_ptr<platform::TextField> _name;
    std::shared_ptr<platform::TextField> _rank;
    std::shared_ptr<platform::TextField> _coins;
};

}  // namespace tessaro
