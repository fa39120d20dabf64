/*
 * Serves files out of a zip archive that lies on any Stream, by letting libzip pull its bytes
 * through callbacks. ZipArchive hands libzip a Source; each request for bytes, a seek or the
 * length arrives in its callback and is passed on to the stream. Opening and reading thus share
 * one stream position, which libzip moves as it needs. Failures come out as FileError with
 * libzip's own text.
 */
#include "engine/files/archive.hpp"

#include "engine/files/files.hpp"

#include <fmt/format.h>
#include <zip.h>

#include <array>

namespace morvex {

// A seek may leave the position past the end, where string::copy would throw, so that case returns
// 0 first.
std::size_t MemoryStream::read(std::span<char> buffer) {
    if (position_ >= length()) return 0;
    const std::size_t count = bytes_.copy(buffer.data(), buffer.size(), position_);
    position_ += count;
    return count;
}

// Overwrites what is there and grows the string as needed. With length 3 and position 5, two zero
// bytes fill the gap; with length 10 and position 8, four bytes replace the last two and make the
// length 12.
void MemoryStream::write(std::span<const char> bytes) {
    if (position_ > length()) bytes_.resize(position_);
    bytes_.replace(position_, bytes.size(), bytes.data(), bytes.size());
    position_ += bytes.size();
}

/// Answers libzip's requests from the stream.
struct ZipArchive::Source {
    explicit Source(std::unique_ptr<Stream> from) : stream(std::move(from)) { zip_error_init(&error); }
    ~Source() { zip_error_fini(&error); }

    static zip_int64_t callback(void* self, void* data, zip_uint64_t size, zip_source_cmd_t command) {
        return static_cast<Source*>(self)->answer(data, size, command);
    }

    zip_int64_t answer(void* data, zip_uint64_t size, zip_source_cmd_t command) {
        switch (command) {
        case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_SEEKABLE;
        case ZIP_SOURCE_OPEN: stream->seek(0); return 0;
        case ZIP_SOURCE_READ: return static_cast<zip_int64_t>(stream->read({static_cast<char*>(data), size}));
        case ZIP_SOURCE_SEEK: return seek(data, size);
        case ZIP_SOURCE_TELL: return static_cast<zip_int64_t>(stream->position());
        case ZIP_SOURCE_STAT: return describe(*static_cast<zip_stat_t*>(data));
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&error, data, size);
        // Closing and freeing need no work, because the stream belongs to Source and not to
        // libzip.
        default: return 0;
        }
    }

    zip_int64_t seek(void* data, zip_uint64_t size) {
        const zip_int64_t target =
            zip_source_seek_compute_offset(stream->position(), stream->length(), data, size, &error);
        // A target outside the stream is refused before the stream moves. The cause is left in
        // `error`, which libzip fetches with ZIP_SOURCE_ERROR.
        if (target < 0) return -1;
        stream->seek(static_cast<std::uint64_t>(target));
        return 0;
    }

    zip_int64_t describe(zip_stat_t& stat) const {
        zip_stat_init(&stat);
        stat.size = stream->length();
        // Marks the size as the only field that libzip may rely on.
        stat.valid = ZIP_STAT_SIZE;
        return sizeof stat;
    }

    std::unique_ptr<Stream> stream;
    zip_error_t error;
};

// `zip_` still calls back into `source_` while it is discarded, so it must be destroyed first; the
// order of the members in the class sees to that.
ZipArchive::ZipArchive(std::unique_ptr<Stream> stream)
    : source_(std::make_unique<Source>(std::move(stream))), zip_(nullptr, zip_discard) {
    // libzip would take an empty stream for a new archive.
    if (source_->stream->length() == 0) throw FileError("the archive is empty");
    zip_source_t* source = zip_source_function_create(Source::callback, source_.get(), &source_->error);
    if (source) zip_.reset(zip_open_from_source(source, ZIP_RDONLY, &source_->error));
    if (zip_) return;
    // Only a successful open hands the source over to libzip; after a failure it is still ours to
    // free.
    zip_source_free(source);
    throw FileError(zip_error_strerror(&source_->error));
}

ZipArchive::~ZipArchive() = default;

bool ZipArchive::contains(const std::string& name) const {
    return zip_name_locate(zip_.get(), name.c_str(), 0) >= 0;
}

std::optional<std::string> ZipArchive::read(const std::string& name) {
    if (!contains(name)) return std::nullopt;
    const auto damaged = [&](const char* cause) { return FileError(fmt::format("{} is damaged: {}", name, cause)); };
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(zip_.get(), name.c_str(), 0), zip_fclose);
    if (!file) throw damaged(zip_strerror(zip_.get()));

    // Reading on to the end, not just the stated size, is what makes libzip compare the checksum.
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        // A negative count also keeps the loop going, so it has to be caught before the cast to an
        // unsigned size.
        if (count < 0) throw damaged(zip_file_strerror(file.get()));
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

} // namespace morvex
