/*
 * Declares the factory that serves the app's skin from a single atlas. Generation is asynchronous:
 * the atlas, the scale and the loading graphic are filled in by generateTextures and the
 * completion handler, and the getters read them afterwards. Callers wait for COMPLETE or check
 * isReady.
 */
#pragma once

#include "app/factories/IUITextureFactory.h"
#include "app/textureAtlas/DynamicAtlas.h"

namespace tessaro {

/// Draws the skin into one atlas at the screen's scale, and hands out images of it.
class UITextureFactory final : public IUITextureFactory {
public:
    explicit UITextureFactory(platform::Scheduler& scheduler) : _atlasGenerator(scheduler) {}

    void generateTextures(double scale) override;

    // The loading graphic is the last thing made before COMPLETE is sent, so its presence stands
    // for the whole atlas being usable.
    [[nodiscard]] bool isReady() const override { return _loadingGraphic != nullptr; }
    [[nodiscard]] int buttonFontSize() const override;
    [[nodiscard]] int gameUIFontSize() const override;

    // Hands back whatever the atlas gives for the name, without a check; getImage is the variant
    // that throws when there is no texture.
    [[nodiscard]] platform::Texture getTexture(std::string_view name) const override;
    [[nodiscard]] std::shared_ptr<platform::Image> getImage(std::string_view name) const override;
    [[nodiscard]] std::shared_ptr<platform::Image> getTessaroLogo() const override { return getImage(TESSARO_LOGO); }
    [[nodiscard]] platform::NineSliceTextures getOutline(std::string_view name) const override;
    // Every caller gets the same sprite, null before the factory is ready, whereas getImage makes
    // a new image on each call.
    [[nodiscard]] std::shared_ptr<platform::Sprite> getLoadingVisual() const override { return _loadingGraphic; }

    [[nodiscard]] Skin getGenericPanelBackground() const override;
    [[nodiscard]] Skin getInputBackground() const override;
    [[nodiscard]] Skin getMenuBackground() const override;
    [[nodiscard]] Skin getMenuButtonBackground() const override;
    [[nodiscard]] Skin getChatInputBackground() const override;
    [[nodiscard]] Skin getGameFooterButtonBackground() const override;
    [[nodiscard]] Skin getGenericButtonBackground() const override;
    [[nodiscard]] Skin getFriendlyButtonBackground() const override;
    [[nodiscard]] Skin getRankedButtonBackground() const override;
    [[nodiscard]] Skin getPassAndPlayButtonBackground() const override;
    [[nodiscard]] Skin getAdrenalineButtonBackground() const override;
    [[nodiscard]] Skin getGreyButtonBackground() const override;
    [[nodiscard]] Skin getScrobBarBackground() const override;
    [[nodiscard]] Skin getPlayerChatBubble() const override;
    [[nodiscard]] Skin getOpponentChatBubble() const override;

private:
    void onAtlasComplete();

    /// `centre` is in design pixels.
    [[nodiscard]] platform::NineSliceTextures slice(std::string_view name, const platform::Rectangle& centre) const;
    // Wraps the result of slice in a new image each time, so one view can resize its skin without
    // touching another's.
    [[nodiscard]] Skin skin(std::string_view name, const platform::Rectangle& centre) const;

    DynamicAtlas _atlasGenerator;
    // Zero until generateTextures is called, so font sizes asked for earlier come out as 0.
    double _scaleFactor = 0;
    std::shared_ptr<platform::Sprite> _loadingGraphic;
};

}  // namespace tessaro
