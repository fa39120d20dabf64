#pragma once

#include "foundation/base/singleton.hpp"
#include "puzzle/chain/drag_block.hpp"

#include <array>
#include <optional>

namespace morvex {

class Line;

/// Builds the chain from the drag events and erases it on release. It also counts what has been erased of the play's
/// five target kinds; the play manager resets those counts.
class DrawLineModel : public BaseModel<DrawLineModel> {
public:
    std::array<int, 5> blockDelete_Num{};

    /// Listens to this play's drag controller.
    void Initialize();
    /// Drops the chain, with its markers and its line.
    void DrawAllClear();
    /// Adds `count` to each counter whose target is that kind.
    void countErased(int kind, int count);

private:
    void DrawStart(DispatcherEvent& event);
    void DrawAdd(DispatcherEvent& event);
    void DrawEnd();

    void append(const DragBlockDto& entry);
    void stepBack();
    void erase(const Chain& chain);

    /// The last link and the one before it. They outlast their chain, so a swipe that began beside the blocks can take
    /// up where a dropped chain ended.
    std::optional<DragBlockDto> activeBlockData_;
    std::optional<DragBlockDto> beforeBlockData_;
};

/// Draws the chain as a line that follows its blocks, and marks them.
class DrawLineView : public BaseView<DrawLineView> {
public:
    /// The lines lie one over the other on a canvas, and take the same points.
    explicit DrawLineView(std::vector<Ref<Line>> lines) : lines_(std::move(lines)) {}

    void BeginDraw() { continuous_ = true; }
    void DrawClear();

private:
    void update() override;
    void Draw(const Chain& chain);

    std::vector<Ref<Line>> lines_;
    bool continuous_ = false;
};

} // namespace morvex
