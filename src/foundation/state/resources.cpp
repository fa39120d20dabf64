/*
 * Fills the caches of pictures and templates on first request; map entries don't move, so returned
 * references survive later additions.
 */
#include "foundation/state/resources.hpp"

namespace morvex {

const Picture& GameResourceManager::GetResource(const std::string& filePath) {
    return resourcesList_.try_emplace(filePath, filePath).first->second;
}

const Layout& GameResourceManager::GetResourcePrefab(const std::string& filePath) {
    const auto [entry, isNew] = resourcesPrefabList_.try_emplace(filePath);
    // An empty result is kept too, so a missing template is searched for once.
    if (isNew) entry->second = scenes().findTemplate(filePath);
    return entry->second;
}

} // namespace morvex
