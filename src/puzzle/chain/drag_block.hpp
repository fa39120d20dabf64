#pragma once

#include "engine/core/ref.hpp"

#include <vector>

namespace morvex {

class BlockController;

/// One link of a chain: a block, with its number, kind and reach as they were when it was touched.
struct DragBlockDto {
    explicit DragBlockDto(BlockController& touched);

    /// False once the block is dying or gone, also if the pool has since handed its object out again.
    bool exists() const;

    Ref<BlockController> Block;
    int BlockNumber;
    int SpriteNumber;
    float Distance;
};

/// In the order of drawing.
using Chain = std::vector<DragBlockDto>;

} // namespace morvex
