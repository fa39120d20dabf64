#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct zip;

namespace morvex {

/// Bytes that can be read and written at any position.
class Stream {
public:
    virtual ~Stream() = default;

    virtual std::uint64_t length() const = 0;
    virtual std::uint64_t position() const = 0;
    virtual void seek(std::uint64_t position) = 0;
    /// Fills as much of `buffer` as the stream still holds and returns that count.
    virtual std::size_t read(std::span<char> buffer) = 0;
    virtual void write(std::span<const char> bytes) = 0;
};

/// A stream over a string.
class MemoryStream final : public Stream {
public:
    explicit MemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}

    std::uint64_t length() const override { return bytes_.size(); }
    std::uint64_t position() const override { return position_; }
    void seek(std::uint64_t position) override { position_ = position; }
    std::size_t read(std::span<char> buffer) override;
    void write(std::span<const char> bytes) override;

private:
    std::string bytes_;
    std::uint64_t position_ = 0;
};

/// A zip archive on a stream. Opening reads only its directory; a file is read when it is asked for.
class ZipArchive {
public:
    /// Throws FileError if the stream holds no zip archive.
    explicit ZipArchive(std::unique_ptr<Stream> stream);
    ~ZipArchive();

    bool contains(const std::string& name) const;
    /// The file's bytes, or nothing if the archive has no such file. Throws FileError if they are damaged.
    std::optional<std::string> read(const std::string& name);

private:
    struct Source;

    std::unique_ptr<Source> source_;
    std::unique_ptr<zip, void (*)(zip*)> zip_;
};

} // namespace morvex
