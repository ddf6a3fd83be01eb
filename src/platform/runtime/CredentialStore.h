#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Holds one secret between runs, encrypted at rest. Operations take effect in the order they were asked for.
class CredentialStore {
public:
    using ReadCallback = std::function<void(const std::optional<std::string>&)>;

    virtual ~CredentialStore() = default;

    /// Answers once, at once or later; with none if there is no secret or it cannot be had.
    virtual void read(ReadCallback done) = 0;

    virtual void write(const std::string& secret) = 0;
    virtual void erase() = 0;
};

}  // namespace platform
