#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class Text;

/// The stopwatch of a play, which an event can rank. It counts game time from the end of the ready sequence, and shows
/// only in an event that ranks it.
class EventTimeController : public BaseSingletonEventControllerComponent<EventTimeController> {
public:
    explicit EventTimeController(Ref<Text> label) : timerText(std::move(label)) {}

    /// "mm:ss".
    Ref<Text> timerText;
    /// The watch stands still.
    bool EventGameStopFlag = false;
    /// The whole seconds at the last stop.
    int TimeSave = 0;

    void TimeStop();
    /// Goes back to the time of the last stop. The caller clears the flag.
    void EventTimeReStart() { seconds_ = TimeSave; }

private:
    void start() override;
    void update() override;
    void TimeStart() { started_ = true; }

    double seconds_ = 0;
    bool started_ = false;
};

} // namespace morvex
