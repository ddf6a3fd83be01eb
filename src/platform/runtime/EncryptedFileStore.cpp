/*
 * Keeps one secret in a file sealed with libsodium's secretbox, under a random key held in a
 * second file. Writing makes the key on first need and seals the secret under a new nonce; reading
 * needs both files and answers none when either is absent or does not fit. Erasing removes only
 * the secret's file, so the key serves the next write.
 */
#include "platform/runtime/EncryptedFileStore.h"

#include "platform/runtime/PrivateFile.h"
#include "platform/runtime/Trace.h"

#include <sodium.h>

#include <stdexcept>

namespace platform {

namespace {

constexpr std::size_t KEY_SIZE = crypto_secretbox_KEYBYTES;
constexpr std::size_t NONCE_SIZE = crypto_secretbox_NONCEBYTES;
/// The secret's file holds the nonce, the authentication tag and then the encrypted text.
constexpr std::size_t OVERHEAD = NONCE_SIZE + crypto_secretbox_MACBYTES;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

EncryptedFileStore::EncryptedFileStore(const std::filesystem::path& folder, std::string_view name)
    : _secretFile(folder / (std::string(name) + ".secret")), _keyFile(folder / (std::string(name) + ".key")) {
    // A second store gets 1 here, for a library already started; only a negative result is a
    // failure.
    if (sodium_init() < 0) {
        throw std::runtime_error("The encryption library cannot start");
    }
}

std::optional<std::string> EncryptedFileStore::secret() const {
    const auto sealed = readWholeFile(_secretFile);
    if (!sealed) {
        return std::nullopt;
    }
    // The size check keeps the subtraction below from wrapping. With a 24-byte nonce and a 16-byte
    // tag the overhead is 40, so a 45-byte file yields a 5-byte secret.
    if (const auto key = storedKey(); key && sealed->size() >= OVERHEAD) {
        std::string secret(sealed->size() - OVERHEAD, '\0');
        const unsigned char* nonce = bytesOf(*sealed);
        // The tag is verified while opening, so a wrong key or an altered file fails here instead
        // of giving garbage.
        if (crypto_secretbox_open_easy(bytesOf(secret), nonce + NONCE_SIZE, sealed->size() - NONCE_SIZE, nonce,
                                       bytesOf(*key)) == 0) {
            return secret;
        }
    }
    traceError("Could not decrypt " + _secretFile.string());
    return std::nullopt;
}

void EncryptedFileStore::write(const std::string& secret) {
    auto key = storedKey();
    if (!key) {
        key = createKey();
    }
    if (!key) {
        return;
    }
    std::string sealed(OVERHEAD + secret.size(), '\0');
    unsigned char* nonce = bytesOf(sealed);
    // The key is reused from write to write, and a nonce must not repeat under one key.
    randombytes_buf(nonce, NONCE_SIZE);
    crypto_secretbox_easy(nonce + NONCE_SIZE, bytesOf(secret), secret.size(), nonce, bytesOf(*key));
    replacePrivateFile(_secretFile, sealed);
}

void EncryptedFileStore::erase() {
    std::error_code error;
    std::filesystem::remove(_secretFile, error);
    if (error) {
        traceError("Could not remove " + _secretFile.string() + ": " + error.message());
    }
}

std::optional<std::string> EncryptedFileStore::storedKey() const {
    auto key = readWholeFile(_keyFile);
    return key && key->size() == KEY_SIZE ? key : std::nullopt;
}

std::optional<std::string> EncryptedFileStore::createKey() const {
    std::string key(KEY_SIZE, '\0');
    crypto_secretbox_keygen(bytesOf(key));
    // A key that could not be stored is not handed out, since a secret sealed under it could not
    // be opened in a later run.
    return replacePrivateFile(_keyFile, key) ? std::optional(key) : std::nullopt;
}

}  // namespace platform
