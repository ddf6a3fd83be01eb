#pragma once

#include "app/Environment.h"
#include "platform/injection/Context.h"

namespace tessaro {

/// The app's composition root: it says what stands behind each interface, event and view.
class MainContext final : public platform::Context {
public:
    /// Both outlive the context.
    MainContext(platform::Sprite& contextView, Environment& environment)
        : Context(contextView), _environment(environment) {}

    /// Runs the bootstraps, and then sets the start-up commands going.
    void startup() override;

private:
    void bindEnvironment();

    Environment& _environment;
};

}  // namespace tessaro
