#pragma once

#include "platform/events/Owner.h"
#include "platform/events/Subscription.h"
#include "platform/runtime/CredentialStore.h"
#include "platform/runtime/EncryptedFileStore.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// A secret in the system keychain, under an entry of its own for each data folder. Where the keychain will not take
/// it, it goes into an `EncryptedFileStore` instead. Nothing here blocks.
class KeychainStore final : public CredentialStore, public Owner {
public:
    KeychainStore(const std::filesystem::path& folder, std::string_view name);

    void read(ReadCallback done) override;
    void write(const std::string& secret) override;
    void erase() override;

private:
    void forgetFallback();

    std::string _entry;
    EncryptedFileStore _fallback;
    Subscription _latestWrite;
};

}  // namespace platform
