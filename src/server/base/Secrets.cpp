/*
 * Draws tokens, chance and password salts from libsodium; a seeded `Chance` alone does without it
 * and runs on a Mersenne Twister. Each path into the library goes through `prepareSodium` first,
 * which may be called again at will and throws if the library cannot start.
 */
#include "server/base/Secrets.h"

#include <sodium.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

namespace tessaro::server {

namespace {

// libsodium writes both limits into the hash text beside the salt, so a change here applies to new
// hashes and `matchesHash` can still check the earlier ones.
constexpr unsigned HASH_PASSES = 2;
constexpr std::size_t HASH_MEMORY = std::size_t{19} << 20;

void prepareSodium() {
    if (sodium_init() < 0) {
        throw std::runtime_error("there is no source of random numbers");
    }
}

template <class Value>
Value randomBits() {
    prepareSodium();
    Value value;
    randombytes_buf(&value, sizeof value);
    return value;
}

/// In [0, 1), from as many of the bits as a double holds.
double fractionOf(std::uint64_t bits) {
    constexpr int DIGITS = std::numeric_limits<double>::digits;
    // The shift drops 11 of the 64 bits, so the largest result is 1 - 2^-53. Converted whole, the
    // highest values would round up to 1.
    return std::ldexp(static_cast<double>(bits >> (64 - DIGITS)), -DIGITS);
}

}  // namespace

std::string randomToken() {
    const auto bytes = randomBits<std::array<unsigned char, 16>>();
    std::array<char, 2 * bytes.size() + 1> text;
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

Chance makeChance(std::optional<std::uint64_t> seed) {
    if (seed) {
        // The generator lives in the closure, so a copy of the closure repeats the same numbers
        // from there on.
        return [generator = std::mt19937_64(*seed)]() mutable { return fractionOf(generator()); };
    }
    return [] { return fractionOf(randomBits<std::uint64_t>()); };
}

std::string hashPassword(std::string_view password) {
    prepareSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash;
    const int failure = crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), HASH_PASSES, HASH_MEMORY,
                                              crypto_pwhash_ALG_ARGON2ID13);
    return failure == 0 ? hash.data() : "";
}

bool matchesHash(std::string_view password, const std::string& hash) {
    prepareSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace tessaro::server
