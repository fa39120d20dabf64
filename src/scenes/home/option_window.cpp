/*
 * Builds the option window with its volume sliders and entries, the credits window it opens, and
 * the rule window. Closing goes through Window::OnFadeOut on the component added to each window's
 * root. Of the entries, the credits are connected here; the other four are returned for other
 * parts of the scene to handle.
 */
#include "foundation/common.hpp"
#include "foundation/text/text.hpp"
#include "scenes/home/home_scene.hpp"
#include "scenes/kit/kit.hpp"
#include "screens/home/options.hpp"

namespace morvex {
namespace {

// The sliders are drawn in `body`, but their controller goes on the window's `root`. Each slider
// reports its changes to its own setter, so a new slider needs both a field in the setup and an
// onChange connection.
void addVolumes(Object& body, Object& root) {
    Object& well = kit::well(body, "Volumes", {0, 170}, {556, 256});
    Slider& music = kit::slider(well, "Music", {.label = "Option/Music", .y = 80});
    Slider& effects = kit::slider(well, "Effects", {.label = "Option/Effects", .y = 0});
    Slider& voices = kit::slider(well, "Voices", {.label = "Option/Voices", .y = -80});
    auto& volumes = root.add<SoundSliderController>({.bgmSlider = music, .seSlider = effects, .voiceSlider = voices});
    music.onChange(volumes, &SoundSliderController::SetBgmVolume);
    effects.onChange(volumes, &SoundSliderController::SetSeVolume);
    voices.onChange(volumes, &SoundSliderController::SetVoiceVolume);
}

// `name` serves twice: "Ending" makes the object "EndingButton" and the text key "Option/Ending".
// A new entry therefore needs a text under the matching key.
Button& entry(Object& body, const std::string& name, const char* icon, Vec2 at, Color color = kit::kSun) {
    return kit::button(
        body, name + "Button",
        {.label = "Option/" + name, .icon = icon, .at = at, .size = {270, 80}, .color = color, .font = 23});
}

Window& addCreditWindow(Object& canvas) {
    auto window = kit::window(canvas, "CreditPanel", {.title = "Option/Credit", .height = 860});
    kit::picture(window.body, "Logo", "Title/Logo", {.at = {0, 290}, .size = {400, 200}});
    kit::label(kit::well(window.body, "Staff", {0, -104}, {540, 584}), "Text",
               {.key = "Option/CreditText", .size = {520, 560}, .font = 21});
    // A plain Window is enough, as nothing here needs more than fading in and out. The caller gets
    // it back to connect the button that opens it.
    auto& credit = window.root.add<Window>(window.parts());
    window.close.onClick(credit, &Window::OnFadeOut);
    return credit;
}

} // namespace

OptionWindow addOptionWindow(Object& canvas) {
    auto window = kit::window(canvas, "OptionPanel", {.title = "Option/Title", .height = 700});
    Object& body = window.body;
    window.close.onClick(window.root.add<OptionController>(window.parts()), &Window::OnFadeOut);
    addVolumes(body, window.root);

    // The columns are 282 apart and the buttons 270 wide, which leaves a gap of 12. The rows are
    // 92 apart and 80 high, so the gap is again 12.
    Button& opening = entry(body, "Opening", "Icons/book", {-141, -22});
    Button& ending = entry(body, "Ending", "Icons/movie", {141, -22});
    Button& transfer = entry(body, "Transfer", "Icons/phone", {-141, -114});
    // The credits window joins the canvas after the option window it is opened from, so it comes
    // later in the canvas's order.
    entry(body, "Credit", "Icons/scroll", {141, -114}).onClick(addCreditWindow(canvas), &Window::OnFadeIn);
    Button& toTitle = entry(body, "ToTitle", "Icons/door", {0, -218}, kit::kSky);
    kit::label(
        body, "Version",
        {.text = textOf("Option/Version", Common::ANDROID_VERSION), .at = {0, -300}, .font = 20, .color = kit::kNavy});
    return {body, opening, ending, transfer, toTitle};
}

void addRuleWindow(Object& canvas) {
    auto window = kit::window(canvas, "RulePanel", {.title = "Rule/Title", .height = 860});
    window.close.onClick(window.root.add<RuleController>(window.parts()), &Window::OnFadeOut);

    // Rows are 146 high and step down by 156, which leaves gaps of 10. Five of them stand at 302,
    // 146, -10, -166 and -322; a sixth would need a taller window or a smaller step.
    float y = 302;
    // The first pair spells out its type and the bare braces after it take the same one. The topic
    // is a std::string so that it can be joined to "Rule/" below: "Chain" gives the keys
    // "Rule/Chain" and "Rule/Chain/Text".
    for (const auto& [topic, icon] : {std::pair<std::string, const char*>{"Chain", "Blocks/Stress_1"},
                                      {"Combo", "Icons/like"},
                                      {"Skill", "Skills/Skill_3"},
                                      {"Clear", "Icons/mcoin"},
                                      {"Loss", "Field/Bin"}}) {
        Object& row = kit::well(window.body, topic, {0, y}, {548, 146});
        kit::picture(row, "Icon", icon, {.at = {-212, 0}, .size = uniform(90)});
        kit::label(row, "Heading",
                   {.key = "Rule/" + topic,
                    .at = {56, 38},
                    .size = {410, 40},
                    .font = 26,
                    .color = kit::kCoral,
                    .align = side::left});
        kit::label(
            row, "Text",
            {.key = "Rule/" + topic + "/Text", .at = {56, -20}, .size = {410, 76}, .font = 21, .align = side::left});
        y -= 156;
    }
}

} // namespace morvex
