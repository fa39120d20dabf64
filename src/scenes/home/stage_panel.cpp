#include "scenes/home/home_scene.hpp"
#include "scenes/kit/kit.hpp"

namespace morvex {

void addStagePanel(Object& canvas) {
    auto window = kit::window(canvas, "StagePanel", {.height = 860});
    window.body.child("PhotoPlace", {.at = {0, -100}, .size = {540, 110}});
    window.body.child("SkillPlace", {.at = {0, -230}, .size = {540, 120}});
}

} // namespace morvex
