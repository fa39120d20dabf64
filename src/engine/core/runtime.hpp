#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace morvex {

/// Holds all state that lasts for one run of the game, one value of each type. Its end destroys them, the latest made
/// first, so a test can start, quit and restart the game inside one process. One exists at a time, on the main thread.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();

    /// Makes the run's T from arguments, in place of any earlier one.
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        return *static_cast<T*>(store(slotOf<T>(), std::make_shared<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    T* find() const {
        const std::size_t slot = slotOf<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot].get()) : nullptr;
    }

    [[noreturn]] static void throwMissing(const std::type_info& type);

private:
    template <class T>
    static std::size_t slotOf() {
        static const std::size_t slot = newSlot();
        return slot;
    }
    static std::size_t newSlot();
    void* store(std::size_t slot, std::shared_ptr<void> value);

    std::vector<std::shared_ptr<void>> slots_;
    std::vector<std::size_t> order_;
};

/// The run's one T, made on first use. A T that needs arguments must have been emplaced.
template <class T>
T& runWide() {
    Runtime& runtime = Runtime::current();
    if (T* value = runtime.find<T>()) return *value;
    if constexpr (std::is_default_constructible_v<T>) {
        return runtime.emplace<T>();
    } else {
        Runtime::throwMissing(typeid(T));
    }
}

/// A class's name without its namespace.
std::string typeName(const std::type_info& type);

/// A file packaged with the game. The data folder lies beside the program or one folder up; throws if there is none,
/// and std::invalid_argument for a path that climbs out of it.
std::filesystem::path dataPath(const std::filesystem::path& relative = {});

} // namespace morvex
