#include "scenes/home/home_scene.hpp"
#include "scenes/kit/kit.hpp"

namespace morvex {

void addOptionWindow(Object& canvas) {
    auto window = kit::window(canvas, "OptionPanel", {.title = "Option/Title", .height = 760});
    kit::button(window.body, "TransferButton", {.label = "Option/Transfer"});
}

} // namespace morvex
