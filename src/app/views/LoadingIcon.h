#pragma once

#include "platform/display/Sprite.h"

#include <memory>

namespace tessaro {

class IUITextureFactory;

/// The loading wheel, centred on its origin. It fades in and turns while it is on the stage.
///
/// All wheels share the factory's one picture, so of several on the stage only the latest to arrive shows.
class LoadingIcon final : public platform::Sprite {
public:
    explicit LoadingIcon(const IUITextureFactory& uiFactory);

    /// That of the picture at rest, so that the turning does not change it.
    [[nodiscard]] double height() const override { return _height; }

    void dispose() override;

private:
    void start();
    void stop();
    void tick();

    std::shared_ptr<platform::Sprite> _visual;
    double _height;
    int _ticks = 0;
    platform::Timer _timer;
};

}  // namespace tessaro
