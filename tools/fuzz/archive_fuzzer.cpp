// The photo archive as the game opens it: enciphered, then read through the deciphering stream by libzip. The input
// is the plain archive, so that the fuzzer's changes fall on the zip's own structure.

#include "engine/files/archive.hpp"
#include "engine/files/files.hpp"
#include "foundation/state/seekable_aes_stream.hpp"
#include "fuzz_folder.hpp"

#include <fmt/format.h>

using namespace morvex;

namespace {

// The fuzzer enciphers each input itself, so any password will do.
constexpr std::string_view kPassword = "fuzzing";
constexpr std::string_view kName = "photos";
constexpr int kLastPhoto = 150;

std::unique_ptr<Stream> enciphered(std::string_view plain) {
    auto below = std::make_unique<MemoryStream>("");
    MemoryStream* file = below.get();
    SeekableAesStream writer(std::move(below), kPassword, kName);
    writer.write(plain);
    std::string bytes(plain.size(), '\0');
    file->seek(0);
    file->read(bytes);
    return std::make_unique<SeekableAesStream>(std::make_unique<MemoryStream>(std::move(bytes)), kPassword, kName);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Runtime runtime;
    try {
        ZipArchive archive(enciphered(fuzz::bytesOf(data, size)));
        for (int photo = 0; photo <= kLastPhoto; ++photo) {
            for (const char* size : {"", "_s"}) {
                try {
                    archive.read(fmt::format("P{:03}{}.png", photo, size));
                } catch (const FileError&) {
                }
            }
        }
    } catch (const FileError&) {
    }
    return 0;
}
