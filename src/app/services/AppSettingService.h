/*
 * Declares the store-backed preferences, which keep no copies: a getter reads the store each time.
 */
#pragma once

#include "app/services/IAppSettingService.h"
#include "platform/runtime/LocalStores.h"

namespace tessaro {

/// Keeps the preferences in a local store.
class AppSettingService final : public IAppSettingService {
public:
    explicit AppSettingService(platform::LocalStores& stores);

    [[nodiscard]] std::uint32_t currentColour() const override;
    void setCurrentColour(std::uint32_t colour) override;
    [[nodiscard]] bool currentColourIsNull() const override;

    // Not const, because a missing setting is written as on.
    [[nodiscard]] bool soundSetting() override;
    void setSoundSetting(bool isOn) override;

private:
    // Borrowed, so it must outlive this object.
    platform::LocalStore& _store;
};

}  // namespace tessaro
