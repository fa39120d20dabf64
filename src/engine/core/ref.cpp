#include "engine/core/ref.hpp"

#include <stdexcept>
#include <string>

namespace morvex {

void throwDeadRef(const char* signature) {
    // The signature ends in "[with T = morvex::Text]", and unlike typeid it names incomplete types too.
    const std::string text = signature;
    const auto name = text.find_last_of(": ") + 1;
    throw std::runtime_error("used a " + text.substr(name, text.size() - name - 1) + " that is absent or destroyed");
}

} // namespace morvex
