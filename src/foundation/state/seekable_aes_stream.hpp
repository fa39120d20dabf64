#pragma once

#include "engine/files/archive.hpp"
#include "engine/files/cipher.hpp"

namespace morvex {

/// The cipher layer of a packed archive: the bytes below XOR a keystream whose block n (from 1) is the AES-128 of n as
/// a little-endian number. Any position can be read without deciphering what comes before it.
class SeekableAesStream final : public Stream {
public:
    SeekableAesStream(std::unique_ptr<Stream> baseStream, std::string_view password, std::string_view salt);

    std::uint64_t length() const override { return baseStream_->length(); }
    std::uint64_t position() const override { return baseStream_->position(); }
    void seek(std::uint64_t position) override { baseStream_->seek(position); }
    std::size_t read(std::span<char> buffer) override;
    void write(std::span<const char> bytes) override;

private:
    void cipher(std::span<char> bytes, std::uint64_t streamPos);

    std::unique_ptr<Stream> baseStream_;
    AesEncryptor encryptor_;
};

} // namespace morvex
