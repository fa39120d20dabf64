#include "engine/draw/canvas.hpp"
#include "engine/draw/paragraph.hpp"
#include "engine/input/keyboard.hpp"
#include "engine/input/pointer.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/survey.hpp"
#include "engine/ui/text.hpp"
#include "support/engine_test.hpp"

namespace morvex {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

class Widgets : public EngineTest {
protected:
    Button& button(Object& parent, const std::string& name, Placement placement = {.size = {200, 100}}) {
        Button& made = parent.child(name, placement).add<Button>();
        made.onClick(made, [this, name] { clicks.push_back(name); });
        return made;
    }

    /// Down at the first point and up at the last, a frame for each.
    void touch(std::vector<Vec2> way) {
        pointer().feedDown(way.front());
        for (const Vec2 point : way) {
            pointer().feedMove(point);
            frames(1);
        }
        pointer().feedUp(way.back());
        frames(1);
    }
    void tap(Vec2 point) { touch({point}); }

    /// Ten buttons, 100 high, in a view 250 high.
    ScrollView& list() {
        auto& view = canvas.child("List", {.size = {200, 250}}).add<ScrollView>();
        view.content().add<ListLayout>();
        for (int row = 0; row < 10; ++row) button(view.content(), "Row" + std::to_string(row));
        frames(1);
        return view;
    }

    static std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        for (const VisibleText& text : visibleTexts()) texts.push_back(text.text);
        return texts;
    }

    Object& canvas = scenes().active().child("Canvas").add<Canvas>().object();
    std::vector<std::string> clicks;
};

TEST_F(Widgets, BreaksLinesByJapaneseRules) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"会社員生活開始", {"会社員生活", "開始"}},
        {"会社員生活。開始", {"会社員生", "活。開始"}},
        {"会社員生。」開始", {"会社員", "生。」開始"}},
        {"会社員生「開始」", {"会社員生", "「開始」"}},
        {"合計得点12345点", {"合計得点", "12345点"}},
        {"会社員生活 開始", {"会社員生活", "開始"}},
        {"！！！！！！", {"！！！！！", "！"}},
        {"会社員生活\n\n開始", {"会社員生活", "", "開始"}},
        {"会社員<sprite name=stresses_0>開始", {"会社員\ufffc", "開始"}},
    };
    for (const auto& [text, lines] : cases) {
        Paragraph paragraph(text, true);
        paragraph.set(20, 1, 100);
        EXPECT_EQ(paragraph.lines(), lines);
    }
}

TEST_F(Widgets, CutsWhatDoesNotFitWithAnEllipsis) {
    struct Case {
        std::string text;
        float width;
        Vec2 room;
        std::vector<std::string> lines;
    };
    // At 20 pixels a character: five to a line of 100.
    const Case cases[] = {
        {"会社員生活開始", 100, {100, 20}, {"会社員生…"}},
        {"会社員生活開始", 100, {100, 45}, {"会社員生活", "開始"}},
        {"会社員生活開始開始会社員生活", 100, {100, 45}, {"会社員生活", "開始開始…"}},
        {"会社員生活\n開始\n会社", 100, {100, 45}, {"会社員生活", "開始…"}},
        {"会社員 生活開始", 0, {100, 0}, {"会社員…"}},
        {"会社員生活開始\n会社", 0, {100, 0}, {"会社員生…", "会社"}},
        {"会社員生活開始", 100, {0, 1}, {"会社員生活…"}},
        {"会社員生活開始", 100, {10, 10}, {"…"}},
    };
    for (const auto& [text, width, room, lines] : cases) {
        Paragraph paragraph(text, false);
        paragraph.set(20, 1, width);
        paragraph.cut(room);
        EXPECT_EQ(paragraph.lines(), lines) << text << " in " << room.x << "x" << room.y;
    }
}

TEST_F(Widgets, TextReportsOverflowAndMissingGlyphsOnceItIsActive) {
    Object& label = canvas.child("Label", {.size = {100, 30}, .active = false});
    Text& text = label.add<Text>({.text = "会社員生活", .size = 24});
    frames(1);
    EXPECT_THAT(takeProblems(), IsEmpty());
    label.setActive(true);
    frames(1);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("overflows /Canvas/Label")));

    text.setStyle({.text = "会社員生活", .size = 24, .shrink = true});
    frames(1);
    EXPECT_EQ(text.contentSize(), (Vec2{100, 20}));
    EXPECT_THAT(takeProblems(), IsEmpty());
    text.setText("会社員生活開始");
    frames(1);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("overflows")));

    text.setText("\U0001F600\xff");
    frames(1);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Missing glyph")));
    // What a player typed may hold any character; those that no font has are hers, not a fault of the game.
    text.setStyle({.text = "\U0001F600\xff", .size = 20, .typed = true});
    frames(1);
    EXPECT_THAT(takeProblems(), IsEmpty());

    text.setStyle({.text = "<sprite name=none>", .size = 20, .grow = true});
    EXPECT_GT(label.size.y, 40) << "a plain text shows its tags, here on more than one line";
}

TEST_F(Widgets, APopThatIsStartedAgainComesBackToTheOldScale) {
    auto& pop = canvas.child("Score").add<TextPop>();
    pop.object().scale = uniform(2);
    for (int i = 0; i < 5; ++i, frames(1)) pop.play();
    EXPECT_GT(pop.object().scale.x, 2.2f);
    seconds(0.3);
    EXPECT_EQ(pop.object().scale, uniform(2));
}

TEST_F(Widgets, AButtonClicksOnATapOnly) {
    Button& ok = button(canvas, "Ok");
    std::vector<bool> pressed;
    ok.onPressed(ok, [&](bool down) { pressed.push_back(down); });
    touch({{0, 0}, {20, 10}});
    EXPECT_TRUE(pointer().touch().onWidget);
    touch({{-60, 0}, {60, 0}});
    touch({{90, 0}, {120, 0}});
    touch({{110, 0}, {90, 0}});
    EXPECT_FALSE(pointer().touch().onWidget);
    EXPECT_THAT(clicks, ElementsAre("Ok"));
    EXPECT_THAT(pressed, ElementsAre(true, false, true, false, true, false));

    ok.onPressed(ok, [&] { ok.object().destroy(); });
    touch({{0, 0}, {5, 5}});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Widgets, TheForemostWidgetThatBlocksGetsTheTouch) {
    Object& upper = scenes().active().child("Upper").add<Canvas>({.order = 1}).object();
    auto& group = upper.add<CanvasGroup>();
    Button& front = button(upper, "Front");
    button(scenes().active().child("Lower").add<Canvas>().object(), "Back");
    tap({});
    front.setInteractable(false);
    tap({});
    front.setInteractable(true);
    group.interactable = false;
    tap({});
    group.blocksTouches = false;
    tap({});
    canvas.get<Canvas>()->order = 2;
    canvas.add<TouchBlocker>();
    tap({});
    EXPECT_THAT(clicks, ElementsAre("Front", "Back"));
}

TEST_F(Widgets, SwitchingInputOffSparesKeptWidgetsAndEndsWithTheScene) {
    button(canvas, "Scene");
    button(scenes().kept().child("Overlay").add<Canvas>().object(), "Kept", {.at = {0, 300}, .size = {100, 100}});
    inputSystem().setEnabled(false);
    tap({});
    tap({0, 300});
    scenes().defineScene("Next", [&](Object& scene) { button(scene.child("Canvas").add<Canvas>().object(), "Next"); });
    scenes().load("Next");
    frames(1);
    tap({});
    EXPECT_THAT(clicks, ElementsAre("Kept", "Next"));
}

TEST_F(Widgets, AListScrollsByDragAndWheelWithoutClicking) {
    ScrollView& view = list();
    tap({0, -200});
    touch({{0, 0}, {0, 20}, {0, 40}});
    EXPECT_THAT(clicks, IsEmpty());
    seconds(2);
    EXPECT_GT(view.offset(), 80) << "it glides on";

    view.scrollTo(5000);
    frames(1);
    EXPECT_EQ(view.offset(), 750);
    tap({0, -100});
    EXPECT_THAT(clicks, ElementsAre("Row9"));

    pointer().feedWheel(1);
    seconds(2);
    EXPECT_NEAR(view.offset(), 630, 2);
    view.content().destroyChildren();
    frames(1);
    EXPECT_EQ(view.offset(), 0);
}

TEST_F(Widgets, ASliderInAListKeepsItsDrag) {
    ScrollView& view = list();
    Object& bar = view.content().find("Row0")->child("Slider", {.size = {200, 60}});
    Object& handle = bar.child("Handle", {.size = {40, 40}});
    auto& slider = bar.add<Slider>({.handle = handle});
    std::vector<float> values;
    slider.onChange(slider, [&](float value) { values.push_back(value); });
    touch({{0, 75}, {40, 150}, {300, 150}, {310, 150}});
    EXPECT_THAT(values, ElementsAre(0.5f, 0.75f, 1));
    EXPECT_EQ(handle.position.x, 80);
    EXPECT_EQ(view.offset(), 0);
}

TEST_F(Widgets, AGridSkipsInactiveChildrenAndGrows) {
    Object& grid = canvas.child("Grid", {.size = {300, 0}, .pivot = side::top});
    grid.add<GridLayout>({.columns = 2, .cell = {100, 50}, .spacing = {10, 20}, .padding = Insets::all(5)});
    for (int i = 0; i < 4; ++i) grid.child(std::to_string(i), {.active = i != 1});
    frames(1);
    EXPECT_EQ(grid.find("2")->worldPosition(), (Vec2{55, -30}));
    EXPECT_EQ(grid.find("3")->worldPosition(), (Vec2{-55, -100}));
    EXPECT_EQ(grid.size.y, 130);
}

TEST_F(Widgets, AFieldTakesTypingWhileItHasTheFocus) {
    auto& name = canvas.child("Name", {.size = {300, 60}}).add<InputField>({.placeholder = "名前", .limit = 4});
    keyboard().onText.emit("x");
    EXPECT_THAT(shownTexts(), ElementsAre("名前"));

    tap({});
    EXPECT_TRUE(keyboard().typingArea);
    keyboard().onText.emit("山\n");
    keyboard().onComposition.emit("だ");
    keyboard().onKey.emit(Key::Backspace);
    EXPECT_THAT(shownTexts(), ElementsAre("山だ"));
    EXPECT_EQ(name.text(), "山");
    keyboard().onText.emit("田はなこ");
    keyboard().onKey.emit(Key::Backspace);
    EXPECT_EQ(name.text(), "山田は");

    auto& secret = canvas.child("Secret", {.at = {0, 100}, .size = {300, 60}}).add<InputField>({.masked = true});
    tap({0, 100});
    keyboard().onText.emit("aあ");
    keyboard().onKey.emit(Key::Enter);
    keyboard().onText.emit("x");
    EXPECT_EQ(secret.text(), "aあ");
    EXPECT_THAT(shownTexts(), ElementsAre("山田は", "●●"));
    EXPECT_FALSE(keyboard().typingArea);
}

TEST_F(Widgets, TheSurveyListsWhatCanBeSeenAndReached) {
    ScrollView& view = list();
    for (const auto& row : view.content().children()) row->child("Label").add<Text>({.text = row->name});
    view.content().find("Row0")->get<Button>()->setInteractable(false);
    view.content().find("Row0")->tint.a = 0;
    canvas.child("Cover", {.at = {-4, 0}, .size = {200, 600}}).add<TouchBlocker>();
    EXPECT_THAT(shownTexts(), ElementsAre("Row1", "Row2"));

    const auto controls = reachableControls();
    EXPECT_THAT(controls, ElementsAre(Field(&ReachableControl::path, "/Canvas/List/Content/Row1"),
                                      Field(&ReachableControl::label, "Row2")));
    for (const ReachableControl& control : controls) tap(control.point);
    EXPECT_THAT(clicks, ElementsAre("Row1", "Row2"));
}

} // namespace
} // namespace morvex
