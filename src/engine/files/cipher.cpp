/*
 * Wraps OpenSSL for random bytes, SHA-1 key derivation, authenticated encryption and raw AES
 * blocks, with hexadecimal conversion for storing the results as text. Sealing and unsealing run
 * the same steps on one context: begin, label, text, finish; they differ in when the tag is
 * handled. A failing library call throws, while input that doesn't authenticate is an ordinary
 * empty result.
 */
#include "engine/files/cipher.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <charconv>
#include <stdexcept>

namespace morvex {
namespace {

constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

using Context = std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)>;
// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

void check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the cipher library failed");
}

const unsigned char* in(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

Context begin(const EVP_CIPHER* cipher, std::string_view key, std::string_view nonce, Direction direction) {
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // OpenSSL takes the key as a bare pointer and reads as many bytes as the cipher needs, so a
    // shorter key must be stopped here.
    check(context && std::ssize(key) == EVP_CIPHER_key_length(cipher));
    check(EVP_CipherInit_ex(context.get(), cipher, nullptr, in(key), in(nonce), direction) == 1);
    return context;
}

std::string runGcm(const Context& context, std::string_view label, std::string_view input) {
    std::string output(input.size(), '\0');
    int length = 0;
    // A null output tells GCM that these bytes are only authenticated, not encrypted. They must go
    // in before the text.
    check(EVP_CipherUpdate(context.get(), nullptr, &length, in(label), static_cast<int>(label.size())) == 1);
    check(EVP_CipherUpdate(context.get(), out(output), &length, in(input), static_cast<int>(input.size())) == 1);
    return output;
}

// GCM has no bytes left to put out here. When encrypting, this step completes the tag; when
// decrypting, it compares the tag, and false means a mismatch.
bool finishGcm(const Context& context) {
    int length = 0;
    return EVP_CipherFinal_ex(context.get(), nullptr, &length) == 1;
}

std::string sha1(std::string_view bytes) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    check(SHA1(in(bytes), bytes.size(), out(digest)) != nullptr);
    return digest;
}

} // namespace

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    check(RAND_bytes(out(bytes), static_cast<int>(count)) == 1);
    return bytes;
}

std::string toHex(std::string_view bytes) {
    // Going through unsigned char keeps bytes from 0x80 up from counting as negative: 0xff gives
    // "ff", and 0x0a gives "0a".
    return fmt::format("{:02x}", fmt::join(in(bytes), in(bytes) + bytes.size(), ""));
}

std::optional<std::string> fromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes(text.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = text.data() + 2 * i;
        // Both digits must be consumed: "4g" stops after one and is refused.
        if (std::from_chars(digits, digits + 2, out(bytes)[i], 16).ptr != digits + 2) return std::nullopt;
    }
    return bytes;
}

std::string pbkdf1Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    std::string digest = std::string(password).append(salt);
    // The first round hashes password and salt together, and later rounds hash only the digest
    // before.
    for (int i = 0; i < iterations; ++i) digest = sha1(digest);
    return digest.substr(0, length);
}

std::string seal(std::string_view key, std::string_view label, std::string_view plain) {
    const std::string nonce = secureRandomBytes(kNonceSize);
    const Context context = begin(EVP_aes_256_gcm(), key, nonce, kEncrypt);
    const std::string body = runGcm(context, label, plain);
    std::string tag(kTagSize, '\0');
    check(finishGcm(context) && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
    // The layout that `unseal` takes apart: 12 bytes of nonce, 16 of tag, then the body, which is
    // as long as the text. Five bytes of text make 33.
    return nonce + tag + body;
}

std::optional<std::string> unseal(std::string_view key, std::string_view label, std::string_view sealed) {
    if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    const Context context = begin(EVP_aes_256_gcm(), key, sealed.substr(0, kNonceSize), kDecrypt);
    std::string tag(sealed.substr(kNonceSize, kTagSize));
    std::string plain = runGcm(context, label, sealed.substr(kNonceSize + kTagSize));
    // The expected tag must be set before finishing, and `plain` may not leave this function until
    // that check has passed.
    check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1);
    if (!finishGcm(context)) return std::nullopt;
    return plain;
}

AesEncryptor::AesEncryptor(std::string_view key) : context_(begin(EVP_aes_128_ecb(), key, {}, kEncrypt)) {
    // Without padding, output is exactly as long as input, which encrypting in place relies on.
    EVP_CIPHER_CTX_set_padding(context_.get(), 0);
}

void AesEncryptor::encrypt(std::span<unsigned char> blocks) {
    const int size = static_cast<int>(blocks.size());
    int length = 0;
    // A partial block would be held back by OpenSSL: 24 bytes put out only 16, so the comparison
    // of lengths throws.
    check(EVP_CipherUpdate(context_.get(), blocks.data(), &length, blocks.data(), size) == 1 && length == size);
}

} // namespace morvex
