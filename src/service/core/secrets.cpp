/*
 * Makes random tokens and the hashes stored in place of secrets. A random secret gets a plain
 * SHA-256, the same each time; a password gets scrypt with a fresh salt. The salt stands before
 * the hash, so a check can read it back and hash again.
 */
#include "service/core/secrets.hpp"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <span>
#include <stdexcept>

namespace morvex::service {
namespace {

std::string hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string saltedHash(std::string_view password, std::string_view salt) {
    // scrypt needs about 128 * 32768 * 8 bytes, 32 MiB, and fails if that passes kMaxMemory. The
    // stored text doesn't hold the cost, block size or lanes: with others, passwords stored before
    // no longer match.
    constexpr std::uint64_t kCost = 1 << 15, kBlockSize = 8, kLanes = 1, kMaxMemory = 64 << 20;
    std::array<unsigned char, 32> hash;
    if (EVP_PBE_scrypt(password.data(), password.size(), bytesOf(salt), salt.size(), kCost, kBlockSize, kLanes,
                       kMaxMemory, hash.data(), hash.size()) != 1)
        throw std::runtime_error("scrypt failed");
    return fmt::format("{}:{}", salt, hex(hash));
}

} // namespace

std::string randomToken() {
    std::array<unsigned char, 16> bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("the system gives no random numbers");
    return hex(bytes);
}

std::string fingerprint(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(bytesOf(secret), secret.size(), digest.data());
    return hex(digest);
}

std::string hashPassword(std::string_view password) {
    return saltedHash(password, randomToken());
}

bool passwordMatches(std::string_view password, std::string_view stored) {
    // Without a colon, find gives npos and the whole text is the salt, so an empty one still costs
    // a full scrypt.
    const std::string hash = saltedHash(password, stored.substr(0, stored.find(':')));
    return hash.size() == stored.size() && CRYPTO_memcmp(hash.data(), stored.data(), hash.size()) == 0;
}

} // namespace morvex::service
