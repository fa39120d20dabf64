/*
 * Counts a play's seconds from kStartDelay after the start and writes them to the label every
 * frame, until a stop freezes them.
 */
#include "backend/events/event_timer.hpp"

#include "engine/time/clock.hpp"
#include "engine/ui/text.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

constexpr float kStartDelay = 5;

} // namespace

void EventTimeController::start() {
    after(kStartDelay, &EventTimeController::TimeStart);
}

void EventTimeController::update() {
    if (started_ && !EventGameStopFlag) seconds_ += clocks().delta();
    const int whole = static_cast<int>(seconds_);
    timerText->setText(fmt::format("{:02}:{:02}", whole / 60, whole % 60));
}

void EventTimeController::TimeStop() {
    // Drops the fraction: stopped at 75.9, a restart goes on from 75.
    TimeSave = static_cast<int>(seconds_);
    EventGameStopFlag = true;
}

} // namespace morvex
