#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct evp_cipher_ctx_st;

// Keys, digests and ciphertexts are bytes held in strings.
namespace morvex {

/// Bytes from the system's secure source; unlike the game's random numbers, no seed repeats them.
std::string secureRandomBytes(std::size_t count);

std::string toHex(std::string_view bytes);
std::optional<std::string> fromHex(std::string_view text);

/// PBKDF1 with SHA-1 (RFC 8018, section 5.1). `length` is at most 20.
std::string pbkdf1Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t length);

inline constexpr std::size_t kSealKeySize = 32;

/// AES-256-GCM under a fresh nonce. The result opens only with the same key and the same `label`.
std::string seal(std::string_view key, std::string_view label, std::string_view plain);
/// Nothing if the bytes were altered, or sealed with another key or label.
std::optional<std::string> unseal(std::string_view key, std::string_view label, std::string_view sealed);

/// AES-128 applied to each block on its own, from which a keystream can be made.
class AesEncryptor {
public:
    static constexpr std::size_t kBlockSize = 16;
    static constexpr std::size_t kKeySize = 16;

    explicit AesEncryptor(std::string_view key);

    /// Encrypts a whole number of blocks in place.
    void encrypt(std::span<unsigned char> blocks);

private:
    std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> context_;
};

} // namespace morvex
