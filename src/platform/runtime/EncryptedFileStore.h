#pragma once

#include "platform/runtime/CredentialStore.h"

#include <filesystem>
#include <string_view>

namespace platform {

/// A secret in a file of the data folder, encrypted under a random key in a second one. Both are owner-only. This is
/// weaker than a keychain: whoever can read both files has the secret. It always answers at once.
class EncryptedFileStore final : public CredentialStore {
public:
    EncryptedFileStore(const std::filesystem::path& folder, std::string_view name);

    void read(ReadCallback done) override { done(secret()); }
    void write(const std::string& secret) override;
    void erase() override;

    [[nodiscard]] std::optional<std::string> secret() const;

private:
    [[nodiscard]] std::optional<std::string> storedKey() const;
    [[nodiscard]] std::optional<std::string> createKey() const;

    std::filesystem::path _secretFile;
    std::filesystem::path _keyFile;
};

}  // namespace platform
