#pragma once

#include "app/driver.hpp"

namespace morvex::bot {

using Block = Driver::BlockSeen;

/// What the bot knows of the rules, and what it is after.
struct ChainWishes {
    std::size_t shortest = 3;
    /// How far the link between two standard blocks reaches, in pixels.
    float reach = 140;
    /// The kinds that the stage asks for.
    std::vector<int> targetKinds;
};

/// The most valuable chain that a finger can draw through the landed blocks without brushing one that would join by
/// accident; empty if there is none.
std::vector<Block> bestChain(const std::vector<Block>& blocks, const ChainWishes& wishes);

} // namespace morvex::bot
