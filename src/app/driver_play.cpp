#include "app/driver.hpp"

namespace morvex {

std::vector<Driver::BlockSeen> Driver::blocks() const {
    return {};
}

std::optional<Driver::Play> Driver::play() const {
    return std::nullopt;
}

} // namespace morvex
