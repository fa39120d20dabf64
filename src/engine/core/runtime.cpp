/*
 * Keeps the run's values in numbered slots and destroys them, the latest made first. A type gets
 * its slot number on first use, and order_ records when each slot was last filled. The static
 * functions reach the live Runtime through one pointer, so one must be constructed before
 * current() is called. Files are found apart from this, relative to the executable.
 */
#include "engine/core/runtime.hpp"

#include <cxxabi.h>
#include <stdexcept>

namespace morvex {
namespace {

Runtime* currentRuntime = nullptr;

std::filesystem::path findDataFolder() {
    const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const auto& folder : {home / "data", home.parent_path() / "data"}) {
        if (std::filesystem::is_directory(folder)) return folder;
    }
    throw std::runtime_error("the data folder " + (home / "data").string() + " is missing; ./play builds it");
}

} // namespace

Runtime::Runtime() {
    if (currentRuntime) throw std::logic_error("the game is already running in this process");
    currentRuntime = this;
}

Runtime::~Runtime() {
    // One at a time: a destructor may still ask for an older value, or even make a new one.
    while (!order_.empty()) {
        // Moved out first, so the slot is empty and order_ already shortened when the value dies
        // at the end of this pass. Whatever its destructor makes lands at the back and goes next.
        const auto value = std::move(slots_[order_.back()]);
        order_.pop_back();
    }
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    if (!currentRuntime) throw std::logic_error("the game is not running");
    return *currentRuntime;
}

void Runtime::throwMissing(const std::type_info& type) {
    throw std::logic_error(typeName(type) + " has not been set up");
}

std::size_t Runtime::newSlot() {
    static std::size_t count = 0;
    return count++;
}

void* Runtime::store(std::size_t slot, std::shared_ptr<void> value) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    // A replaced value counts as the latest: with order_ at 0, 1, 2, storing slot 0 again gives 1,
    // 2, 0.
    std::erase(order_, slot);
    order_.push_back(slot);
    // `value` now holds the old object, which therefore dies only after the slot has the new one.
    slots_[slot].swap(value);
    return slots_[slot].get();
}

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searches back from the first '<', so colons within template arguments don't count:
    // morvex::Ref<morvex::Text> gives Ref<morvex::Text>.
    const auto colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

std::filesystem::path dataPath(const std::filesystem::path& relative) {
    static const auto folder = findDataFolder();
    // A leading slash is dropped and dots are folded by text alone: a/../b becomes b, while
    // a/../../b becomes ../b and is refused below.
    const auto inside = relative.relative_path().lexically_normal();
    if (!inside.empty() && *inside.begin() == "..")
        throw std::invalid_argument("outside the data folder: " + relative.string());
    return folder / inside;
}

} // namespace morvex
