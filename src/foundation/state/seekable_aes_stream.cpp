/*
 * Enciphers and deciphers a stream by XOR with a keystream computed from the byte position alone,
 * so reading can start anywhere without the bytes before it. Both directions share cipher().
 */
#include "foundation/state/seekable_aes_stream.hpp"

#include <algorithm>
#include <array>

namespace morvex {
namespace {

// Part of the key's derivation: another count gives another key, and existing archives become
// unreadable.
constexpr int kKeyIterations = 100;
constexpr std::size_t kBlockSize = AesEncryptor::kBlockSize;

} // namespace

SeekableAesStream::SeekableAesStream(std::unique_ptr<Stream> baseStream, std::string_view password,
                                     std::string_view salt)
    : baseStream_(std::move(baseStream)),
      encryptor_(pbkdf1Sha1(password, salt, kKeyIterations, AesEncryptor::kKeySize)) {}

std::size_t SeekableAesStream::read(std::span<char> buffer) {
    // Taken before the read moves the position, since the keystream must match where the bytes
    // began.
    const std::uint64_t start = position();
    const std::size_t count = baseStream_->read(buffer);
    cipher(buffer.first(count), start);
    return count;
}

void SeekableAesStream::write(std::span<const char> bytes) {
    std::string enciphered(bytes.begin(), bytes.end());
    cipher(enciphered, position());
    baseStream_->write(enciphered);
}

void SeekableAesStream::cipher(std::span<char> bytes, std::uint64_t streamPos) {
    // With blocks of 16 bytes, position 20 starts in block number 2 with 4 bytes skipped, so the
    // first round covers 12 bytes.
    std::size_t skipped = streamPos % kBlockSize;
    for (std::uint64_t number = streamPos / kBlockSize + 1; !bytes.empty(); ++number) {
        std::array<unsigned char, kBlockSize> block{};
        // The number goes in lowest byte first and the rest stays zero; the archives depend on
        // this layout.
        for (std::size_t i = 0; i < sizeof number; ++i) block[i] = static_cast<unsigned char>(number >> (8 * i));
        encryptor_.encrypt(block);

        const std::size_t count = std::min(bytes.size(), kBlockSize - skipped);
        for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>(bytes[i] ^ block[skipped + i]);
        bytes = bytes.subspan(count);
        skipped = 0;
    }
}

} // namespace morvex
