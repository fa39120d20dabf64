/*
 * Plays the game from code: feeds input, runs frames and reports what can be seen and reached. An
 * input is fed first and a frame run after it, so the game has had a frame to react when the call
 * returns. Taps, swipes and presses are built from these steps, so time passes in them too.
 * frames() is the one place here that advances the engine, and waiting goes through it as well.
 * Points are converted to screen coordinates on the way in and back on the way out.
 */
#include "app/driver.hpp"

#include "backend/queue/connection.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/scenes.hpp"
#include "engine/draw/screen.hpp"
#include "engine/input/keyboard.hpp"
#include "engine/input/pointer.hpp"
#include "engine/net/network.hpp"
#include "engine/ui/survey.hpp"
#include "service/client/transport.hpp"

namespace morvex {
namespace {

GameOptions onSimulatedTime(GameOptions options) {
    options.engine.devices = false;
    // A start time given by the caller stays, which lets a run repeat on the same calendar.
    // Otherwise it is the present, cut to whole seconds.
    if (!options.engine.wallStart) {
        options.engine.wallStart = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    }
    return options;
}

} // namespace

Driver::Driver(const GameOptions& options) : game_(onSimulatedTime(options)) {}

void Driver::frames(int count) {
    for (; count > 0; --count) {
        if (runner_) {
            runner_(game_.engine());
        } else {
            game_.engine().step();
        }
    }
}

bool Driver::runUntil(const std::function<bool()>& condition, double timeLimit) {
    // The condition is tested before the deadline and before any frame: if it already holds, no
    // frame runs, and even with a limit of 0 it is tested once.
    for (const double end = clocks().realNow() + timeLimit; !condition(); frames(1)) {
        if (hasReached(clocks().realNow(), end)) return false;
    }
    return true;
}

void Driver::down(Vec2 point) {
    pointer().feedDown(toScreen(point));
    frames(1);
}

void Driver::move(Vec2 point) {
    pointer().feedMove(toScreen(point));
    frames(1);
}

void Driver::up() {
    // Lets go where the pointer is now. That position comes from the pointer itself, so it does
    // not pass through toScreen.
    pointer().feedUp(pointer().position());
    frames(1);
}

void Driver::type(const std::string& text) {
    keyboard().onText.emit(text);
    frames(1);
}

void Driver::tap(Vec2 point) {
    down(point);
    up();
}

void Driver::swipe(Vec2 from, Vec2 to) {
    // From x 0 to x 80 the finger moves to 10, 20 and so on up to 80. With the frames for down and
    // up, a swipe takes ten.
    constexpr float kFrames = 8;
    down(from);
    for (float frame = 1; frame <= kFrames; ++frame) move(lerp(from, to, frame / kFrames));
    up();
}

void Driver::shot(const std::filesystem::path& file) {
    // The Driver keeps no Screen; one is made for each picture.
    Screen().draw().savePng(file);
}

void Driver::shiftWallClock(double seconds) {
    // Counts from the present wall time, so shifts add up: 3600 twice is two hours ahead, and a
    // negative number goes back.
    clocks().simulateWall(clocks().wallNow() +
                          std::chrono::round<WallTime::duration>(std::chrono::duration<double>(seconds)));
}

void Driver::failNextCalls(int count, int errorCode) {
    serviceConnection().faults().fail(count, static_cast<service::ErrorCode>(errorCode));
}

void Driver::setOffline(bool offline) {
    // The service's connection and the general network are switched separately, so both must be
    // told.
    serviceConnection().faults().setOffline(offline);
    network().setOffline(offline);
}

std::string Driver::scene() const {
    return scenes().activeName();
}

std::vector<Driver::TextSeen> Driver::texts() const {
    std::vector<TextSeen> seen;
    for (auto& [path, text] : visibleTexts()) seen.push_back({std::move(path), std::move(text)});
    return seen;
}

std::vector<Driver::ButtonSeen> Driver::buttons() const {
    std::vector<ButtonSeen> seen;
    for (auto& [path, label, point] : reachableControls()) {
        seen.push_back({std::move(path), std::move(label), fromScreen(point)});
    }
    return seen;
}

std::optional<Driver::ButtonSeen> Driver::button(std::string_view name) const {
    for (const ButtonSeen& seen : buttons()) {
        if (pathNames(seen.path, name)) return seen;
    }
    return std::nullopt;
}

bool Driver::press(std::string_view name, double timeLimit) {
    // A button that is still sliding or springing into place would move away from under the finger.
    std::optional<ButtonSeen> seen;
    // Each call compares the last sighting with a new one, so at least one frame lies between
    // them. At x 100, 90 and 89 the third call succeeds, as 1 is less than 2. If the button
    // disappears, `seen` is emptied and the comparison starts again.
    const auto standsStill = [&] {
        const auto before = std::exchange(seen, button(name));
        return before && seen && distance(before->at, seen->at) < 2;
    };
    if (!runUntil(standsStill, timeLimit)) return false;
    tap(seen->at);
    return true;
}

std::vector<std::string> Driver::takeSounds() {
    return audio().takeStarted();
}

bool Driver::pathNames(std::string_view path, std::string_view name) {
    // The slash put in front makes whole names match: `Button` does not fit `/CloseButton`. For
    // `OptionPanel/CloseButton` in `/Canvas/OptionPanel/Body/CloseButton`, the first name is found
    // and cut off with all before it, and `/Body/CloseButton` is then tested for the second.
    // Objects in between are thus allowed, but the last name must end the path.
    const auto slash = name.find('/');
    const std::string first = "/" + std::string(name.substr(0, slash));
    if (slash == std::string_view::npos) return path.ends_with(first);
    const auto found = path.find(first + "/");
    return found != std::string_view::npos && pathNames(path.substr(found + first.size()), name.substr(slash + 1));
}

} // namespace morvex
