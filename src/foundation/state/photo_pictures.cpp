// Looking up a photo's picture in the photo archive.
#include "engine/files/archive.hpp"
#include "engine/files/files.hpp"
#include "foundation/state/resources.hpp"

#include <fmt/format.h>

namespace morvex {

Picture GameResourceManager::photo(std::string_view filePass) {
    const auto archive = readArchive(kPhotoArchive);
    if (!archive) return {};
    // "Picture/Photo/P001" becomes "P001.png". Without a slash, npos + 1 wraps to 0 and the whole
    // text is the name.
    const std::string name = fmt::format("{}.png", filePass.substr(filePass.rfind('/') + 1));
    if (!archive->contains(name)) {
        reportProblem(fmt::format("missing photo: {}", name));
        return {};
    }
    // The picture gets a loader, not the bytes. The captured pointer keeps the archive open for
    // it, and a failed read leaves the result empty.
    return Picture(name, [archive, name] {
        std::optional<std::string> bytes;
        guarded([&] { bytes = archive->read(name); });
        return bytes;
    });
}

} // namespace morvex
