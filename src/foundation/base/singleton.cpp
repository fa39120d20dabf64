/*
 * Searches the scenes for the object that holds a given component, by tag, and logs the type when
 * there is none.
 */
#include "foundation/base/singleton.hpp"

#include "foundation/util/log_util.hpp"

namespace morvex::detail {

Ref<Object> findTagged(std::string_view tag, const std::type_info& type, bool (*holdsOne)(Object&)) {
    const auto withTag = [&](std::string_view wanted) {
        return scenes().findIf([&](Object& object) { return object.tag == wanted && holdsOne(object); });
    };
    // The controller tag comes first even for a view, so an object tagged as controller wins over
    // one tagged as view.
    Ref<Object> holder = withTag(kControllerTag);
    if (!holder && tag == kViewTag) holder = withTag(kViewTag);
    if (!holder) LogUtil::Log(typeName(type) + " is not found");
    return holder;
}

} // namespace morvex::detail
