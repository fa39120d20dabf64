/*
 * Turns lines of text into calls on a Driver and its answers into JSON, one line out for each line
 * in. serveCommands reads the lines and watches for `quit`; the others go through runCommand to
 * perform, which picks the action by the first word and lets Words check the rest. Errors travel
 * as exceptions up to runCommand, which answers with an `error` object, so a bad command does not
 * end the session.
 */
#include "app/drive_commands.hpp"

#include "app/driver.hpp"

#include <nlohmann/json.hpp>

#include <sstream>

namespace morvex {
namespace {

using Json = nlohmann::ordered_json;

/// The words of one command. Whatever does not fit raises an error before the command has done anything.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) { stream_ >> command_; }

    const std::string& command() const { return command_; }

    template <class T>
    T next(T lowest, T highest) {
        // A missing word, one that is no number and one out of range all give the same error.
        // Reading stops where the number does: `frames 1.5` takes 1 and leaves .5, which end()
        // then refuses.
        T value{};
        if (!(stream_ >> value) || value < lowest || value > highest) {
            throw std::invalid_argument(fmt::format("{} needs a number from {} to {}", command_, lowest, highest));
        }
        return value;
    }

    Vec2 point() {
        constexpr float kFarOffScreen = 10000;
        const float x = next(-kFarOffScreen, kFarOffScreen);
        return last(Vec2{x, next(-kFarOffScreen, kFarOffScreen)});
    }

    /// All that follows the space after the last word.
    std::string rest() {
        std::string text;
        // Drops only the one separating character. With two spaces after `type`, the second is
        // part of the text.
        stream_.get();
        if (!std::getline(stream_, text) || text.empty()) throw std::invalid_argument(command_ + " needs more words");
        return text;
    }

    void end() {
        if (std::string extra; stream_ >> extra) throw std::invalid_argument("unexpected " + extra);
    }

    template <class T>
    T last(T value) {
        // The value was read before this call, as its argument, so whatever is still in the stream
        // is too much.
        end();
        return value;
    }

private:
    std::istringstream stream_;
    std::string command_;
};

Json describe(const Driver::TextSeen& text) {
    return {{"path", text.path}, {"text", text.text}};
}

Json describe(const Driver::ButtonSeen& button) {
    return {{"path", button.path},
            {"label", button.label},
            {"x", std::lround(button.at.x)},
            {"y", std::lround(button.at.y)}};
}

Json describe(const Driver::BlockSeen& block) {
    return {{"kind", block.kind},
            {"type", block.type},
            {"x", std::lround(block.at.x)},
            {"y", std::lround(block.at.y)},
            {"landed", block.landed}};
}

Json describe(const std::optional<Driver::Play>& play) {
    // Outside a play the key is still there, with null as its value.
    if (!play) return nullptr;
    return {{"stage", play->stage}, {"state", play->state},   {"score", play->score},
            {"combo", play->combo}, {"erased", play->erased}, {"cleared", play->cleared}};
}

template <class T>
Json describe(const std::vector<T>& items) {
    // Starts as an array because a default Json is null, and an empty vector would then be written
    // as null, not as [].
    Json list = Json::array();
    for (const T& item : items) list.push_back(describe(item));
    return list;
}

// Not a pure query: takeSounds hands over the clips started since it was last called, so a second
// `state` straight after does not list them again.
Json state(Driver& driver) {
    return {{"scene", driver.scene()},
            {"frame", clocks().frame()},
            {"texts", describe(driver.texts())},
            {"buttons", describe(driver.buttons())},
            {"blocks", describe(driver.blocks())},
            {"play", describe(driver.play())},
            {"sounds", driver.takeSounds()},
            {"problems", takeProblems()}};
}

bool onOrOff(const std::string& word) {
    if (word != "on" && word != "off") throw std::invalid_argument("say on or off");
    return word == "on";
}

// Each branch reads its words to the end before it calls the driver, as leftovers throw: `frames
// 10 20` fails at the 20 and runs no frame.
Json perform(Driver& driver, Words words) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr double kCentury = 100 * 365.25 * 86400;
    const std::string& command = words.command();
    if (command == "state") {
        words.end();
        return state(driver);
    }
    if (command == "frames") {
        driver.frames(words.last(words.next(0, kMost)));
    } else if (command == "down") {
        driver.down(words.point());
    } else if (command == "move") {
        driver.move(words.point());
    } else if (command == "up") {
        words.end();
        driver.up();
    } else if (command == "type") {
        driver.type(words.rest());
    } else if (command == "shot") {
        driver.shot(words.rest());
    } else if (command == "clock") {
        driver.shiftWallClock(words.last(words.next(-kCentury, kCentury)));
    } else if (command == "fail") {
        // Read in a statement of its own because C++ does not fix the order in which a call's
        // arguments are evaluated, and the count comes before the error code.
        const int count = words.next(0, kMost);
        driver.failNextCalls(count, words.last(words.next(1, kMost)));
    } else if (command == "offline") {
        driver.setOffline(onOrOff(words.rest()));
    } else {
        throw std::invalid_argument("unknown command: " + command);
    }
    return {{"ok", true}};
}

std::string oneLine(const Json& json) {
    // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
    // since by default dump throws on them, and a throw while an error is being answered would
    // leave runCommand.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::string runCommand(Driver& driver, const std::string& line) {
    try {
        return oneLine(perform(driver, Words(line)));
    } catch (const std::exception& error) {
        return oneLine({{"error", error.what()}});
    }
}

void serveCommands(Driver& driver, std::istream& in, std::ostream& out) {
    for (std::string line; std::getline(in, line);) {
        // Lines may end in CR LF. rest() would otherwise carry the CR into typed text or a file's
        // name.
        if (line.ends_with('\r')) line.pop_back();
        if (Words(line).command() == "quit") {
            driver.quit();
            out << oneLine({{"ok", true}}) << std::endl;
            return;
        }
        // std::endl also flushes, so a caller at the other end of a pipe gets this answer before
        // it sends the next command.
        out << runCommand(driver, line) << std::endl;
    }
    // The input ended without `quit`; the game is closed all the same, but nothing is answered.
    driver.quit();
}

} // namespace morvex
