/*
 * Gives the backend tests a logged-in request queue, with its overlay on screen and a simulated
 * service whose faults a test can script. A request joins the queue and is answered while frames
 * run, so a test queues its calls, drains, and then looks at what the callbacks left behind. A
 * drain also ends when a request has failed; the test then has to retry or cancel before the rest
 * of the queue can move.
 */
#pragma once

#include "backend/queue/comm_contoller.hpp"
#include "backend/queue/connection.hpp"
#include "engine/input/pointer.hpp"
#include "engine/ui/survey.hpp"
#include "scenes/backend/request_overlay.hpp"
#include "support/engine_test.hpp"

namespace morvex {

/// The request queue with its overlay and the real service, in an empty scene.
class QueueFixture : public EngineTest {
protected:
    void SetUp() override { logIn(""); }

    // The login is drained here, so a test's own requests start on an empty queue.
    void logIn(const std::string& location) {
        connectToService({.location = location, .simulated = true});
        build(addRequestOverlay);
        queue().Login({});
        drain();
    }

    static CommContoller& queue() { return *CommContoller::Instance(); }
    static service::FaultyTransport& faults() { return serviceConnection().faults(); }

    /// Runs frames until the queue is empty or its error panel is up.
    void drain() {
        // The limit of 500 frames keeps a stuck call from hanging the run. Reaching it reports
        // nothing, so the caller's own checks have to notice.
        for (int frame = 0; frame < 500 && queue().isCallInFlight(); ++frame) frames(1);
    }

    // A failed assertion leaves this helper alone; the calling test goes on without the retry.
    void retry() {
        ASSERT_TRUE(queue().hasFailed());
        queue().OnRetry();
        drain();
    }

    /// The names of the buttons that a touch would reach.
    static std::vector<std::string> buttons() {
        std::vector<std::string> names;
        // For a path without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path
        // becomes the name.
        for (const auto& control : reachableControls())
            names.push_back(control.path.substr(control.path.rfind('/') + 1));
        return names;
    }

    // Press and release get a frame each, so the control sees a touch that begins and then ends.
    void tap(std::string_view name) {
        const auto controls = reachableControls();
        const auto control =
            std::ranges::find_if(controls, [&](const auto& each) { return each.path.ends_with(name); });
        ASSERT_NE(control, controls.end()) << name;
        pointer().feedDown(control->point);
        frames(1);
        pointer().feedUp(control->point);
        frames(1);
    }

    /// Whether a visible text holds these words, as the journeys' `sees` asks.
    static bool shows(const std::string& words) {
        return std::ranges::any_of(visibleTexts(),
                                   [&](const VisibleText& seen) { return seen.text.find(words) != std::string::npos; });
    }

    // Drains everything queued before it as well. A result of -1 means that no answer arrived.
    int balance(const char* currency) {
        int amount = -1;
        queue().GetUserVirtualCurrency(currency, [&](int answer) { amount = answer; });
        drain();
        return amount;
    }

    int held(const std::string& itemId) {
        int uses = -1;
        queue().GetUserInventory([&](const Inventory& inventory) { uses = usesOf(inventory, itemId); });
        drain();
        return uses;
    }

    // Takes away the old coins before granting the new. From 30 free and 5 paid, `setCoins(100,
    // 0)` subtracts 5 paid and 30 free, then adds 100 free.
    void setCoins(int free, int paid) {
        const int oldFree = balance(kFreeCoins), oldPaid = balance(kPaidCoins);
        if (oldFree + oldPaid > 0) queue().SubtractVirtualCurrency(oldPaid, oldFree, {});
        if (free > 0) queue().AddUserVirtualCurrency(free, kFreeCoins);
        if (paid > 0) queue().AddUserVirtualCurrency(paid, kPaidCoins);
        drain();
    }
};

} // namespace morvex
