#pragma once

#include "engine/draw/picture.hpp"
#include "foundation/base/singleton.hpp"

namespace morvex {

class ZipArchive;

inline constexpr std::string_view kPhotoArchive = "photos";

/// Keeps what it loads for the whole run: pictures and templates by resource path, and the enciphered archives that are
/// packaged with the game by name. The caches are in resources.cpp, the archives in archives.cpp and the photos in
/// photo_pictures.cpp.
class GameResourceManager : public BaseModel<GameResourceManager> {
public:
    const Picture& GetResource(const std::string& filePath);
    /// Empty if there is no such template.
    const Layout& GetResourcePrefab(const std::string& filePath);

    /// The archive of that name, opened on the first request. If its file is missing ("OBB request failed: ") or
    /// damaged, the problem is reported, the answer is null, and the next request tries again.
    std::shared_ptr<ZipArchive> readArchive(std::string_view key);

    /// A picture of the photo archive, by a path of the photo table such as "Picture/Photo/P001". Empty, and a problem,
    /// if it is not there. It stays decoded only while a handle to it is held.
    Picture photo(std::string_view filePass);

private:
    std::map<std::string, Picture> resourcesList_;
    std::map<std::string, Layout> resourcesPrefabList_;
    std::map<std::string, std::shared_ptr<ZipArchive>, std::less<>> archiveCache_;
};

inline GameResourceManager& resources() {
    return *GameResourceManager::Instance();
}

} // namespace morvex
