/*
 * Builds the splash as an object tree of its own and keeps a reference to its root in run-wide
 * state. That reference is the only record of progress: while it is set, begin() does nothing and
 * isFinished() is false, until the animation's end destroys the root.
 */
#include "engine/ui/splash_screen.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/scenes.hpp"
#include "engine/draw/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_system.hpp"

#include <limits>

namespace morvex::SplashScreen {
namespace {

constexpr float kSeconds = 2;
constexpr float kFadeSeconds = 0.3f;

struct Shown {
    Ref<Object> screen;
};

} // namespace

void begin(Picture logo) {
    if (!isFinished()) return;
    runWide<Shown>().screen = instantiate([&](Object& screen) {
        screen.name = "SplashScreen";
        screen.add<Canvas>({.order = std::numeric_limits<int>::max()});
        screen.add<Box>({.color = Color::grey(0.13f)});
        screen.add<TouchBlocker>();
        Object& mark = screen.child("Logo");
        mark.add<Image>({.picture = logo});
        // Alpha rises until 0.3 s, holds until 1.7 s and is back at 0 at 2 s, when the root goes.
        screen.add<Animator>({.realTime = true})
            .state("Show")
            .alpha(screen, {{0, 0}, {kFadeSeconds, 1}, {kSeconds - kFadeSeconds, 1}, {kSeconds, 0}})
            .scale(mark, {{0, 0.85f}, {kSeconds, 1}})
            .atEnd(screen, &Object::destroy);
    });
}

bool isFinished() {
    return !runWide<Shown>().screen;
}

} // namespace morvex::SplashScreen
