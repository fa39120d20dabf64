/*
 * Builds the skill window and the two cards that show the chosen skill, one on the home screen's
 * skill button and one in the stage panel. Inside the window a belt of skill pictures runs through
 * a clipped viewport, moved by SkillSelectController through the two arrows. A second controller
 * on the same root fades the window out. The buttons for changing and buying a skill are returned
 * unconnected, since they open other windows or are handled elsewhere.
 */
#include "foundation/master/item_records.hpp"
#include "scenes/home/home_scene.hpp"
#include "scenes/kit/kit.hpp"
#include "screens/home/home_system_manager.hpp"
#include "screens/skills/skill_choice.hpp"
#include "screens/skills/skill_unlock.hpp"

namespace morvex {
namespace {

// Three slots fill the viewport: 3 × 180 = 540, its whole width.
constexpr float kSlotSpacing = 180;

void addSlot(Object& belt, int slot) {
    // The number of children must be read before the new one is added: it is the slot's place on
    // the belt, so the first lands at 0, the next at 180 and so on.
    const auto place = static_cast<float>(belt.children().size());
    Object& object = belt.child(skillItemId(slot), {.at = {place * kSlotSpacing, 0}});
    Image& icon = kit::picture(object, "Picture", skillInSlot(slot).FilePath, {.size = {190, 190}});
    // An unlocked slot is finished here. A locked one is also greyed and gets a lock and a hint on
    // how to unlock it. This is decided when the belt is built, not later.
    if (isSkillUnlocked(slot)) return;
    icon.color = Color::grey(0.55f);
    kit::picture(object, "Lock", "Icons/lock", {.at = {0, 6}, .size = {84, 84}});
    kit::tag(object, "Locked",
             {.text = unlockHint(slot), .at = {0, -78}, .size = {200, 42}, .color = kit::kNavy, .font = 21});
}

Object& addBelt(Object& body) {
    Object& viewport = kit::well(body, "Viewport", {0, 168}, {540, 230});
    viewport.add<Clip>();
    Object& belt = viewport.child("Belt");
    // The last slot is repeated in front and the first at the end, so that both ends have a
    // neighbour to show as the belt goes round. Three slots would give 3, 1, 2, 3, 1. Slot n
    // therefore stands at n × 180, and the two copies repeat the names of their originals.
    addSlot(belt, kSkillSlots);
    for (int slot = 1; slot <= kSkillSlots; ++slot) addSlot(belt, slot);
    addSlot(belt, 1);
    return belt;
}

SkillSetController::Card addHomeCard(Object& face) {
    // The small card has no description; its picture and words are left to SkillSetController.
    return {.skillIcon = kit::picture(face, "Picture", {}, {.at = {-83, 3}, .size = {48, 48}}),
            .name = kit::label(face, "Name", {.at = {26, 16}, .size = {162, 28}, .font = 20}),
            .count = kit::label(face, "Count", {.at = {26, -11}, .size = {162, 26}, .font = 18, .color = kit::kNavy})};
}

/// Gives the button that changes the skill.
Button& addChosenSkill(Object& skillPlace, Button& setSkill) {
    Object& place = kit::well(skillPlace, "Skill", {}, {540, 120});
    Button& change =
        kit::button(place, "ChangeSkillButton",
                    {.label = "Skill/Change", .at = {210, 0}, .size = {100, 76}, .sound = kSeId_OpenWindow});
    const SkillSetController::Card stageCard{
        .skillIcon = kit::picture(place, "Picture", {}, {.at = {-212, 14}, .size = {76, 76}}),
        .name = kit::label(place, "Name", {.at = {-2, 32}, .size = {310, 38}, .font = 25, .align = side::left}),
        .count = kit::label(place, "Count", {.at = {-212, -40}, .size = {104, 28}, .font = 19, .color = kit::kNavy})};
    Text& description =
        kit::label(place, "Description", {.at = {-2, -19}, .size = {310, 62}, .font = 20, .align = side::left});

    // One controller on the home button holds both cards, so the home screen and the stage panel
    // show the same choice. The order is home first, then stage. The description belongs to the
    // stage card but is passed separately, as a card has no field for it.
    setSkill.object().add<SkillSetController>(
        {.cards = {addHomeCard(kit::face(setSkill)), stageCard}, .skillText_Stageselect = description});
    return change;
}

} // namespace

SkillWindowOpeners addSkillWindow(Object& canvas, Object& skillPlace, Button& setSkill) {
    Button& change = addChosenSkill(skillPlace, setSkill);

    auto window = kit::window(canvas, "SkillPanel", {.title = "Skill/Title", .height = 670});
    Object& body = window.body;
    kit::label(body, "CountLabel", {.key = "Skill/Held", .at = {-62, -160}});
    // The initialisers run in order, so the belt's viewport is added first and the name,
    // description and counter after it.
    auto& selector = window.root.add<SkillSelectController>(
        {.belt = addBelt(body),
         .skillNameText = kit::label(body, "Name", {.at = {0, 2}, .size = {380, 50}, .font = 34, .color = kit::kNavy}),
         .skillText = kit::label(body, "Description", {.at = {0, -80}, .size = {540, 80}}),
         .ItemNumText_ = kit::counter(body, "Count", {.icon = "Icons/bolt", .at = {52, -160}, .size = {120, 46}})});
    kit::roundButton(body, "LeftArrow",
                     {.icon = "Icons/arrow_left", .at = {-232, 2}, .color = kit::kSky, .sound = kSeId_SkillSet})
        .onClick(selector, &SkillSelectController::OnButtonLeft);
    kit::roundButton(body, "RightArrow",
                     {.icon = "Icons/arrow_right", .at = {232, 2}, .color = kit::kSky, .sound = kSeId_SkillSet})
        .onClick(selector, &SkillSelectController::OnButtonRight);

    Button& buy = kit::button(body, "BuyButton",
                              {.label = "Skill/Buy",
                               .icon = "Icons/shop",
                               .at = {-135, -258},
                               .color = kit::kSky,
                               .sound = kSeId_OpenWindow});
    Button& decide =
        kit::button(body, "BackButton", {.label = "Skill/Decide", .at = {135, -258}, .sound = kSeId_CloseWindow});
    auto& controller = window.root.add<SkillWindowController>(window.parts());
    // Both ways out get the same pair of handlers, with the selector's check registered before the
    // fade. A further way to close the window belongs in this list, or it would skip the check.
    for (Button* wayOut : {&decide, &window.close}) {
        wayOut->onClick(selector, &SkillSelectController::OnBackButton_ZeroChack);
        wayOut->onClick(controller, &SkillWindowController::OnFadeOut);
    }
    return {change, buy};
}

} // namespace morvex
