#include "app/frame_loop.hpp"

#include "app/game.hpp"
#include "engine/core/application.hpp"
#include "engine/core/problems.hpp"
#include "engine/draw/display.hpp"
#include "engine/draw/screen.hpp"
#include "foundation/util/log_util.hpp"

#include <fmt/format.h>

#include <thread>

namespace morvex {
namespace {

/// Sleeps from frame to frame and tells how much time each one stands for.
class Pacer {
public:
    /// A frame that is about on time counts as exactly one, which keeps motion even; the next one makes up for it.
    double waitForNextFrame() {
        const auto last = std::exchange(due_, due_ + kFrame);
        std::this_thread::sleep_until(due_);
        if (const auto now = Steady::now(); now > due_ + kFrame) due_ = now;
        return Seconds(due_ - last).count();
    }

private:
    using Steady = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    static constexpr auto kFrame = std::chrono::round<Steady::duration>(Seconds(kFrameSeconds));

    Steady::time_point due_ = Steady::now();
};

void printNewProblems(NewProblems& problems) {
    for (const std::string& problem : problems.take()) fmt::print(stderr, "morvex: {}\n", problem);
}

} // namespace

void runInWindow(Game& game) {
    Display display("Morvex", "Logos/AppIcon");
    Screen screen;
    Pacer pacer;
    NewProblems printed;
    bool shown = false;
    while (!application().quitRequested()) {
        const double seconds = pacer.waitForNextFrame();
        display.pumpEvents();
        game.engine().step(seconds);
        if (display.isVisible()) {
            display.present(screen.draw());
            // The time from the start to this line is the time to the first frame.
            if (!std::exchange(shown, true)) LogUtil::Log("The first frame is on the screen", LogUtil::INFO);
        }
        printNewProblems(printed);
    }
    game.quit();
    printNewProblems(printed);
}

} // namespace morvex
