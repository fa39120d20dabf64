#include "foundation/base/singleton.hpp"
#include "foundation/base/state_machine.hpp"
#include "support/engine_test.hpp"

namespace morvex {
namespace {

using testing::ElementsAre;

class Panel : public BaseSingletonEventControllerComponent<Panel> {};
class Gauge : public BaseView<Gauge> {};
class Service : public SingletonComponent<Service> {};
class Manager : public SingletonComponentFast<Manager> {
    void awake() override { persist(); }
};

class Listener : public BaseSingletonEventModelComponent<Listener> {
public:
    std::vector<std::string> heard;

    void plain() { heard.push_back("plain"); }
    void withData(DispatcherEvent& event) { heard.push_back(event.name + std::any_cast<const char*>(event.data)); }
    void leave(DispatcherEvent&) { removeEventListener("e", *this, &Listener::withData); }
    void stop(DispatcherEvent& event) { event.stopPropagation(); }
    void stopAtOnce(DispatcherEvent& event) { event.stopImmediatePropagation(); }
};

/// Writes its hooks into a log.
class Duty : public SingletonComponent<Duty> {
public:
    explicit Duty(std::vector<std::string>& log) : log_(log) {}

private:
    void awake() override {
        if (!CheckInstance()) return;
        note("awake");
    }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void note(std::string_view hook) { log_.push_back(object().name + " " + std::string(hook)); }

    std::vector<std::string>& log_;
};

using BaseTest = EngineTest;

TEST_F(BaseTest, SceneSingletonsAreFoundBeforeTheirCreationHookAndEndWithTheirScene) {
    scenes().defineScene("Empty", {});
    build([](Object& scene) {
        Object& shared = scene.child("shared");
        const Gauge& gauge = shared.add<Gauge>();
        const Panel& panel = shared.add<Panel>();
        scene.child("second").add<Panel>();
        EXPECT_EQ(Panel::Instance().get(), &panel);
        EXPECT_EQ(Gauge::Instance().get(), &gauge);
    });
    frames(1);
    EXPECT_FALSE(scenes().find("/second")->get<Panel>());
    scenes().load("Empty");
    frames(1);
    EXPECT_FALSE(Panel::Instance());
}

TEST_F(BaseTest, PersistentSingletonsKeepTheirFirstCopy) {
    scenes().defineScene("Again", [](Object& scene) {
        scene.child("manager").add<Manager>();
        scene.child("service").add<Service>();
    });
    const Ref<Service> service = Service::Instance();
    const Ref<Manager> manager = scenes().active().child("first").add<Manager>();
    scenes().load("Again");
    frames(1);
    EXPECT_EQ(service->object().name, "Service");
    EXPECT_EQ(Manager::Instance().get(), &*manager);
    EXPECT_TRUE(scenes().active().children().empty());
}

TEST_F(BaseTest, ADuplicateServiceDoesNothingOnceItHasDestroyedItself) {
    std::vector<std::string> log;
    const Ref<Duty> first = scenes().active().child("first").add<Duty>(log);
    frames(1);
    scenes().active().child("second").add<Duty>(log);
    frames(1);
    EXPECT_EQ(Duty::Instance(), first);
    EXPECT_FALSE(scenes().find("/second"));
    EXPECT_THAT(log, ElementsAre("first awake", "first enable", "first start", "first update", "first update"));
}

TEST_F(BaseTest, DataListenersRunFirstAndOverACopy) {
    Listener& model = *Listener::Instance();
    model.addEventListener("e", model, &Listener::plain);
    model.addEventListener("e", model, &Listener::leave);
    model.addEventListener(EventId::hashCode("e"), model, &Listener::withData);
    model.dispatchEvent("e", "1");
    model.dispatchEvent("e", "2");
    model.clearEvents();
    model.dispatchEvent("e", "3");
    EXPECT_THAT(model.heard, ElementsAre("e1", "plain", "plain"));
}

TEST_F(BaseTest, AStoppedEventReachesOnlyItsCurrentTargetAndALockedOneNobody) {
    Listener first;
    Listener second;
    for (const auto& [name, stopper] : {std::pair{"stop", &Listener::stop}, {"lock", &Listener::stopAtOnce}}) {
        first.addEventListener(name, first, stopper);
        first.addEventListener(name, second, &Listener::plain);
        first.addEventListener(name, first, &Listener::plain);
        first.dispatchEvent(name);
    }
    EXPECT_THAT(first.heard, ElementsAre("plain"));
    EXPECT_TRUE(second.heard.empty());
}

TEST(StateMachineTest, ActionsMaySwitchRestartAndClear) {
    enum class Key { A, B, Never };
    StateMachine<Key> machine;
    std::string log;
    const auto enterA = [&] {
        log += "+A";
        machine.SetState(Key::B);
        log += "!";
    };
    machine.Add(Key::A, {.enter = enterA, .exit = [&] { log += "-A"; }});
    machine.Add(Key::B,
                {.enter = [&] { log += "+B"; }, .update = [&] { machine.Clear(); }, .exit = [&] { log += "-B"; }});
    machine.Update();
    machine.SetState(Key::A);
    machine.SetState(Key::B);
    EXPECT_EQ(log, "+A-A+B!-B+B");
    EXPECT_THROW(machine.Add(Key::A), std::logic_error);
    EXPECT_THROW(machine.SetState(Key::Never), std::logic_error);
    machine.Update();
    machine.Update();
    EXPECT_EQ(machine.GetStateKey(), Key::B);
}

} // namespace
} // namespace morvex
