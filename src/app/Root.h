#pragma once

#include "app/Environment.h"
#include "platform/display/Sprite.h"

#include <memory>

namespace tessaro {

class MainContext;

/// Holds the background, the page and the overlays. It starts the application context when it first reaches the stage.
class Root final : public platform::Sprite {
public:
    explicit Root(Environment environment);
    ~Root() override;

    /// Also ends the context.
    void dispose() override;

private:
    void createContext();

    Environment _environment;
    std::unique_ptr<MainContext> _context;
};

}  // namespace tessaro
