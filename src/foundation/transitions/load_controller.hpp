#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class Image;

/// The record from which the loading scene learns where to go next.
class LoadDataController : public BaseModel<LoadDataController> {
public:
    /// The scene that the player comes from, or one of the markers "Home_Title" and "Title_v3_First".
    std::string sceneName;

    /// Filled in by the back end: asks for the current event, calls `done` when it has come, and asks for all events.
    /// With no back end there is nothing to wait for.
    std::function<void(std::function<void()> done)> fetchEvents = [](const auto& done) { done(); };
};

inline std::string& loadRoute() {
    return LoadDataController::Instance()->sceneName;
}

/// Runs the scene "Load": shows a stress for a moment, or while the events are fetched, and moves on by the route.
class LoadController : public Component {
public:
    explicit LoadController(Ref<Image> indicator) : indicator_(std::move(indicator)) {}

private:
    void start() override;
    void OnSuccess_Home();
    void leaveAfter(float seconds, const char* scene);

    Ref<Image> indicator_;
};

} // namespace morvex
