#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace syndar {

class Client;
class IClient;

/// A kind of custom client: the name under which clients tell each other of it, and how to build one.
struct ClientClass {
    /// The kind that stands for a class: `ClientClass::of<Player>("game.Player")`. A class that does not derive from
    /// `CustomClient` takes the `Client` that it stands for in its constructor.
    template <std::derived_from<IClient> Kind>
    [[nodiscard]] static ClientClass of(std::string name) {
        return {std::move(name), []([[maybe_unused]] Client& client) -> std::unique_ptr<IClient> {
                    if constexpr (std::constructible_from<Kind, Client&>) {
                        return std::make_unique<Kind>(client);
                    } else {
                        return std::make_unique<Kind>();
                    }
                }};
    }

    /// Package path and class name, joined by dots and without blanks.
    std::string name;
    std::function<std::unique_ptr<IClient>(Client&)> create;
};

}  // namespace syndar
