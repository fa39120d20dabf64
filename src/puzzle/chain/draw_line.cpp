/*
 * Builds, erases and draws the chain kept in the current play's BlockData. The model takes the
 * drag events: a start opens a new chain, a move appends a block or steps back one link, and the
 * end erases a chain that qualifies and clears the rest. The view reads the same chain each frame
 * to redraw the line and mark its blocks.
 */
#include "puzzle/chain/draw_line.hpp"

#include "engine/draw/sprite.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/audio/sound_system.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "puzzle/blocks/block_controller.hpp"
#include "puzzle/chain/drag_controller.hpp"
#include "puzzle/play_manager.hpp"
#include "puzzle/scoring/coins.hpp"
#include "puzzle/scoring/combo.hpp"
#include "puzzle/scoring/score.hpp"

namespace morvex {
namespace {

bool canLink(const DragBlockDto& from, const DragBlockDto& to) {
    const bool kindsMatch = from.SpriteNumber == to.SpriteNumber ||
                            from.SpriteNumber == Common::RAINBOW_SPRITE_NUMBER ||
                            to.SpriteNumber == Common::RAINBOW_SPRITE_NUMBER;
    const float gap = distance(from.Block->object().worldPosition(), to.Block->object().worldPosition());
    // The larger reach decides, whichever block was touched first: with reaches of 4 and 1.5,
    // blocks 3 apart link, but blocks exactly 4 apart do not.
    return kindsMatch && gap < std::max(from.Distance, to.Distance);
}

bool CheckBlockNumber(const Chain& chain, const DragBlockDto& entry) {
    return std::ranges::find(chain, entry.BlockNumber, &DragBlockDto::BlockNumber) != chain.end();
}

// A rainbow block beside a big one cancels the whole chain.
bool clash(const DragBlockDto& a, const DragBlockDto& b) {
    // Only neighbours are compared, so a rainbow and a big block may share a chain with a standard
    // block between them. Two rainbow blocks have the same sprite number and do not clash.
    return a.Block->blockType != Common::BLOCK_TYPE_NORMAL && b.Block->blockType != Common::BLOCK_TYPE_NORMAL &&
           a.SpriteNumber != b.SpriteNumber;
}

bool isErasable(const Chain& chain) {
    // The check that every link exists must come before clash, which reads through Block.
    return std::ssize(chain) >= gameState().SetChainCount && std::ranges::all_of(chain, &DragBlockDto::exists) &&
           std::ranges::adjacent_find(chain, clash) == chain.end();
}

} // namespace

DragBlockDto::DragBlockDto(BlockController& touched)
    : Block(touched), BlockNumber(touched.blockNumber), SpriteNumber(touched.spriteNumber), Distance(touched.distance) {
}

bool DragBlockDto::exists() const {
    return Block && Block->isAlive() && Block->blockNumber == BlockNumber;
}

void DrawLineModel::Initialize() {
    GameDragController& drag = *GameDragController::Instance();
    drag.addEventListener(GameDragController::DRAG_START, *this, &DrawLineModel::DrawStart);
    drag.addEventListener(GameDragController::DRAG_ADD, *this, &DrawLineModel::DrawAdd);
    drag.addEventListener(GameDragController::DRAG_END, *this, &DrawLineModel::DrawEnd);
}

void DrawLineModel::DrawAllClear() {
    for (const DragBlockDto& entry : std::exchange(currentPlay().BlockData, {})) {
        // Keeps OffMaker away from a pooled object that now serves as another block.
        if (entry.exists()) entry.Block->OffMaker();
    }
    DrawLineView::Instance()->DrawClear();
}

void DrawLineModel::countErased(int kind, int count) {
    const std::span<const int> targets = playTargetKinds();
    // There is no early exit, so a kind listed twice raises both counters. The targets need at
    // least as many entries as there are counters.
    for (std::size_t k = 0; k < blockDelete_Num.size(); ++k) {
        if (targets[k] == kind) blockDelete_Num[k] += count;
    }
}

void DrawLineModel::DrawStart(DispatcherEvent& event) {
    DrawAllClear();
    // With this empty, append leaves beforeBlockData_ empty too, so a new chain cannot step back
    // into the old one.
    activeBlockData_.reset();
    append(std::any_cast<const DragBlockDto&>(event.data));
    DrawLineView::Instance()->BeginDraw();
}

void DrawLineModel::DrawAdd(DispatcherEvent& event) {
    const auto& entry = std::any_cast<const DragBlockDto&>(event.data);
    // The dead link stays remembered, so further moves append nothing until DrawStart sets a new
    // one.
    if (!activeBlockData_ || !activeBlockData_->exists()) return DrawAllClear();
    if (entry.BlockNumber == activeBlockData_->BlockNumber || !canLink(*activeBlockData_, entry)) return;
    // Must come before the duplicate check, which would ignore this block because it is already in
    // the chain.
    if (beforeBlockData_ && entry.BlockNumber == beforeBlockData_->BlockNumber) return stepBack();
    if (!CheckBlockNumber(currentPlay().BlockData, entry)) append(entry);
}

void DrawLineModel::DrawEnd() {
    // Erasing comes first, because DrawAllClear empties the very chain that erase reads by
    // reference.
    if (isErasable(currentPlay().BlockData)) erase(currentPlay().BlockData);
    DrawAllClear();
}

void DrawLineModel::append(const DragBlockDto& entry) {
    currentPlay().BlockData.push_back(entry);
    beforeBlockData_ = std::exchange(activeBlockData_, entry);
    entry.Block->StartHitEffect();
    SoundSystemManager::PlayChain();
}

// There is no stepping back onto the first link.
void DrawLineModel::stepBack() {
    Chain& chain = currentPlay().BlockData;
    if (chain.size() < 3) return;
    // With links 1, 2, 3 and the finger back on 2, link 3 goes, 2 becomes the last and 1 the one
    // before it. The size check above keeps the index size() - 2 valid after the pop.
    chain.back().Block->OffMaker();
    chain.pop_back();
    activeBlockData_ = chain.back();
    beforeBlockData_ = chain[chain.size() - 2];
}

void DrawLineModel::erase(const Chain& chain) {
    // A rainbow block's burst outranks a big block's, and that a standard block's.
    const auto typeOf = [](const DragBlockDto& entry) { return entry.Block->blockType; };
    const int deathKind = typeOf(std::ranges::max(chain, {}, typeOf));
    // The first link dies without delay, the second after one DEAD_DELAY_TIME, the third after
    // two, so the bursts run along the chain.
    for (float place = 0; const DragBlockDto& entry : chain)
        entry.Block->Death(deathKind, Common::DEAD_DELAY_TIME * place++);

    ScoreController::Instance()->BeginCombo();
    ScoreModel::Instance()->AdditionalScore(chain, currentPlay().Combo);
    CoinModel::SetChainCoin(chain);
    // The whole chain counts for the kind of its last link: four standard blocks and a rainbow,
    // ending on a standard one, add 5 to that kind.
    countErased(chain.back().SpriteNumber, static_cast<int>(chain.size()));
    Sound::PlaySE_StressDelete();
}

void DrawLineView::DrawClear() {
    continuous_ = false;
    Draw({});
}

void DrawLineView::update() {
    const Chain& chain = currentPlay().BlockData;
    // Comes before Draw, which reads every block's position. DrawAllClear also ends the continuous
    // drawing, so nothing is redrawn afterwards.
    if (!std::ranges::all_of(chain, &DragBlockDto::exists)) DrawLineModel::Instance()->DrawAllClear();
    if (continuous_) Draw(chain);
}

void DrawLineView::Draw(const Chain& chain) {
    std::vector<Vec2> points;
    for (const DragBlockDto& entry : chain) {
        points.push_back(Camera::main()->worldToScreen(entry.Block->object().worldPosition()));
        entry.Block->OnMaker(true);
    }
    for (const Ref<Line>& line : lines_) line->points = points;
}

} // namespace morvex
