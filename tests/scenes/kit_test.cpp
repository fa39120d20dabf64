/*
 * Builds one scene from the widgets of the kit and drives it by taps, to check that windows are
 * counted, faded and stacked properly. The opener shows the window, whose button in turn shows a
 * question on top of it. The open windows are counted in the shared game state, so opening and
 * closing must stay in balance.
 */
#include "foundation/state/game_system_manager.hpp"
#include "scenes/kit/kit.hpp"
#include "support/game_test.hpp"

namespace morvex {
namespace {

/// A window with one of every widget, and a question that its button asks.
class KitTest : public GameTest {
protected:
    void SetUp() override {
        launch([this] {
            scenes().defineScene("Kit", [this](Object& scene) { layOut(kit::canvas(scene, "Canvas")); });
            scenes().load("Kit");
        });
    }

    void layOut(Object& canvas) {
        kit::backdrop(canvas, "Ground", kit::kSky);
        auto& opener = kit::button(canvas, "Opener", {.text = "ひらく"});
        auto frame = kit::window(canvas, "Window", {.title = "UIText/Check", .height = 900});
        // Kept in the fixture, because the tests call the fades directly as well as through the
        // buttons.
        window = frame.root.add<Window>(frame.parts());
        opener.onClick(*window, &Window::OnFadeIn);
        frame.close.onClick(*window, &Window::OnFadeOut);

        Object& body = frame.body;
        kit::counter(body, "Coins", {.icon = "Icons/mcoin", .at = {-180, 370}}).setText("120");
        kit::gauge(body, "Gauge", {.at = {90, 370}, .size = {340, 36}}).fillAmount = 0.6f;
        kit::slider(body, "Slider", {.label = "Common/Back", .y = 290}).setValue(0.5f);
        kit::inputField(body, "Field", {.placeholder = "UIText/Check", .at = {0, 200}});
        kit::button(body, "Square",
                    {.text = "ランキング", .icon = "Icons/trophy", .at = {-220, 80}, .size = {102, 104}, .font = 18});
        kit::button(body, "Off", {.text = "むり", .at = {-80, 80}, .size = {140, 76}}).setInteractable(false);
        auto& ask =
            kit::button(body, "Ask", {.text = "たずねる", .icon = "Icons/help", .at = {140, 80}, .color = kit::kTeal});
        auto& list = kit::list(body, "List", {.at = {0, -210}, .size = {540, 400}});
        // Nine rows of 80 need at least 720, more than the list's height of 400, so the content
        // overflows.
        for (int row = 0; row < 9; ++row)
            kit::label(kit::well(list.content(), "Row", {}, {500, 80}), "Text", {.text = "ぎょう"});

        auto question =
            kit::question(frame.root, "Question", {.title = "UIText/Check", .text = "ほんとうに定時で帰りますか？"});
        // Captures the root itself, since the local question is gone when the button is tapped.
        ask.onClick(question.root, [&root = question.root] { root.setActive(true); });
    }

    Ref<Window> window;
};

TEST_F(KitTest, AWindowCountsOnceHoweverOftenItIsTapped) {
    Window other({});
    // This window stays open throughout, so the count is 2 with the kit's window and 1 after it
    // closes. A repeated opening or closing must not count again.
    gameState().WindowOpen(other);
    tap("Opener");
    window->OnFadeIn();
    EXPECT_EQ(gameState().OpenWindowNum(), 2);

    // With game time stopped the closing fade must still finish.
    clocks().timeScale = 0;
    tap("Window/CloseButton");
    window->OnFadeOut();
    seconds(0.3);
    EXPECT_EQ(gameState().OpenWindowNum(), 1);
    EXPECT_TRUE(canTap("Opener"));
}

TEST_F(KitTest, AWindowOpenedAgainWhileItFadesStaysOpen) {
    tap("Opener");
    tap("Window/CloseButton");
    // Reverses the fade before it ends; half a second later the old closing must not have hidden
    // the window.
    window->OnFadeIn();
    seconds(0.5);
    EXPECT_TRUE(canTap("Ask"));
    EXPECT_TRUE(sees("たずねる"));
}

TEST_F(KitTest, APopUpKeepsTouchesFromItsWindowUntilItIsClosed) {
    tap("Opener");
    settle();
    shot("kit-window");
    EXPECT_FALSE(canTap("Opener"));
    // Disabled by setInteractable, not covered: the window is on top here.
    EXPECT_FALSE(canTap("Off"));
    tap("Ask");
    settle();
    shot("kit-question");
    EXPECT_FALSE(canTap("Ask"));
    tap("Question/CloseButton");
    EXPECT_TRUE(canTap("Ask"));
}

} // namespace
} // namespace morvex
