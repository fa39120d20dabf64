/*
 * Launches decorative blocks from random child points of the launcher and moves each one until its
 * time is up. The launcher creates a block and hands it its point through Initialize; from then on
 * the block runs by itself.
 */
#include "screens/title/flying_blocks.hpp"

#include "engine/core/random.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/time/clock.hpp"
#include "puzzle/decor/effects.hpp"

namespace morvex {
namespace {

constexpr float kLongestFlight = 20;

} // namespace

void ShotController::update() {
    if (!logicStartFlag_) return;
    intVal_ += clocks().delta();
    // The limit starts at 0, so the first block leaves on the first update after LogicStart.
    if (intVal_ < maxVal_) return;

    const auto& points = object().children();
    Object& point = *points.at(randomInt(0, static_cast<int>(points.size())));
    instantiate(PrefabsManager::TitleBlock, point.worldPosition()).get<BlockMoveController>()->Initialize(point);
    maxVal_ = randomFloat(1, 2);
    intVal_ = 0;
}

void BlockMoveController::Initialize(Object& point) {
    speed_ = randomFloat(1, 3);
    object().scale = uniform(randomFloat(1, 3));
    parts_._imageObject->picture = randomOf(parts_.spriteList);
    object().setParent(point);
    // Zero is relative to the new parent, so this must follow setParent.
    object().position = {};
}

void BlockMoveController::start() {
    after(kLongestFlight, [this] { object().destroy(); });
}

void BlockMoveController::update() {
    object().position.y += speed_ * clocks().delta();
}

} // namespace morvex
