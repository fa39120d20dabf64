/*
 * Makes the basic widgets, most of them from a few shared parts: panel draws the boxes, label the
 * plain texts, wordsOn the words on coloured ground, and soundingButton the click behaviour.
 * Larger widgets are put together from smaller ones, so a change to panel or label shows in nearly
 * all screens. Some functions find their parts again by child name: face needs "Face" and caption
 * needs "Text", so these names must stay as button and wordsOn give them.
 */
#include "scenes/kit/kit.hpp"

#include "foundation/text/text.hpp"
#include "foundation/text/text_manager.hpp"

namespace morvex::kit {
namespace {

// The depth of a button's lip at rest and when pressed; the difference, 6, is how far its top
// sinks.
constexpr float kLip = 7;
constexpr float kPressedLip = 1;

// A key wins over a text given with it; with neither, the result is empty.
std::string wording(const std::string& key, const std::string& text) {
    return key.empty() ? text : textOf(key);
}

/// Ink on a light ground; white with an ink outline on a strong one.
Text& wordsOn(Object& ground, Color color, LabelLook look) {
    // A weighted brightness in which green counts most. kSun gives about 0.80 and gets ink words;
    // kCoral gives about 0.59 and gets white ones with an outline. The look's own colour and
    // outline are overwritten either way.
    const bool light = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b > 0.72f;
    look.color = light ? kInk : kWhite;
    look.outline = light ? 0 : 3;
    Text& text = label(ground, "Text", look);
    // Words on a button or a pill shrink rather than break, unless they bring their own line break.
    TextStyle style = text.style();
    style.wrap = false;
    style.lineHeight = 1.15f;
    text.setStyle(std::move(style));
    return text;
}

// Places the contents within the face, whose middle is the origin. There are four cases: icon
// alone, icon over words, icon left of words, and words alone, which keep the whole room.
void addIconAndWords(Object& face, const ButtonLook& look) {
    // What the outline and the lip leave free: a button of 240 by 76 has room for 226 by 61.
    const Vec2 room{look.size.x - 2 * kOutline - 6, look.size.y - 2 * kOutline - kLip};
    // The lip takes its 7 pixels from the bottom, so the visual middle lies half of that higher.
    const Vec2 middle{0, kLip / 2};
    LabelLook words{.key = look.label, .text = look.text, .at = middle, .size = room, .font = look.font};
    const bool hasWords = !look.label.empty() || !look.text.empty();
    if (look.icon && !hasWords) {
        picture(face, "Icon", look.icon, {.at = middle, .size = uniform(std::min(room.x, room.y) * 0.76f)});
    } else if (look.icon && look.size.x < 1.6f * look.size.y) {
        // The words get a line of 1.5 times the font size at the bottom, the icon the rest. On a
        // button of 150 by 150 with font 26 the room is 135 high: the line takes 39, the icon 135
        // - 39 - 6 = 90.
        const float line = static_cast<float>(look.font) * 1.5f;
        picture(face, "Icon", look.icon, {.at = middle + Vec2{0, line / 2 - 2}, .size = uniform(room.y - line - 6)});
        words.at.y -= (room.y - line) / 2;
        words.size.y = line;
    } else if (look.icon) {
        // The icon stands 10 inside the room's left edge, and the words give up its width plus 18.
        // For 380 by 108 the room is 366 wide and the icon 56: it spans -173 to -117, the words
        // -115 to 177.
        const float side = std::min(room.y - 12, 56.f);
        picture(face, "Icon", look.icon, {.at = middle + Vec2{(side - room.x) / 2 + 10, 0}, .size = uniform(side)});
        words.at.x += (side + 6) / 2;
        words.size.x -= side + 18;
    }
    if (hasWords) wordsOn(face, look.color, words);
}

Button& soundingButton(Object& object, std::optional<SE_ID> sound) {
    auto& button = object.add<Button>();
    // An empty sound adds no handler at all. Otherwise this is the button's first click handler,
    // as callers bind theirs to the finished button.
    if (sound) button.onClick(button, [slot = *sound] { Sound::PlaySE(slot); });
    return button;
}

} // namespace

Object& canvas(Object& scene, std::string name, int order) {
    return scene.child(std::move(name)).add<Canvas>({.order = order}).object();
}

Image& picture(Object& parent, std::string name, Picture source, const Placement& placement) {
    return parent.child(std::move(name), placement).add<Image>({.picture = std::move(source), .keepAspect = true});
}

Sunburst& sunburst(Object& parent, std::string name, Placement placement) {
    // A zero size counts as none given.
    if (placement.size == Vec2{}) placement.size = uniform(1024);
    return parent.child(std::move(name), placement).add<Sunburst>();
}

Object& backdrop(Object& parent, std::string name, Color color) {
    return parent.child(std::move(name), {.size = kScreenSize}).add<Box>({.color = color}).object();
}

Object& shade(Object& parent, std::string name, float opacity) {
    return backdrop(parent, std::move(name), kInk.withAlpha(opacity)).add<TouchBlocker>().object();
}

Object& panel(Object& parent, std::string name, const PanelLook& look) {
    Object& object = parent.child(std::move(name), {.at = look.at, .size = look.size});
    object.add<Box>(
        {.color = look.color, .radius = look.radius, .outline = look.outline, .outlineColor = kInk, .lip = look.lip});
    return object;
}

Object& well(Object& parent, std::string name, Vec2 at, Vec2 size) {
    return panel(parent, std::move(name), {.at = at, .size = size, .color = kSand, .radius = 16, .outline = 0});
}

Text& label(Object& parent, std::string name, const LabelLook& look) {
    Object& object = parent.child(std::move(name), {.at = look.at, .size = look.size});
    // Text either shrinks into its size or grows beyond it, never both.
    Text& text = object.add<Text>({.text = wording(look.key, look.text),
                                   .size = look.font,
                                   .color = look.color,
                                   .outline = look.outline,
                                   .outlineColor = kInk,
                                   .align = look.align,
                                   .shrink = !look.grow,
                                   .grow = look.grow,
                                   .rich = look.rich,
                                   .typed = look.typed});
    // Only a label made from a key gets a TextData; one made from plain text has no key to look
    // up.
    if (!look.key.empty()) object.add<TextData>(look.key);
    return text;
}

Text& tag(Object& parent, std::string name, const TagLook& look) {
    Object& pill =
        panel(parent, std::move(name), {.at = look.at, .size = look.size, .color = look.color, .radius = kRound});
    // The words stay clear of the round ends by a quarter of the height on each side: a pill of
    // 260 by 52 leaves them 234. What is returned is the Text, whose object is a child of the
    // pill.
    return wordsOn(pill, look.color,
                   {.key = look.key, .text = look.text, .size = {look.size.x - look.size.y / 2, 0}, .font = look.font});
}

Text& counter(Object& parent, std::string name, const CounterLook& look) {
    Object& pill = panel(parent, std::move(name), {.at = look.at, .size = look.size, .radius = kRound});
    // The icon takes the left end, a square as wide as the pill is high. At 184 by 48 the icon
    // spans 8 to 44 from the left edge, and the words 47 to 169, set against the right.
    const float end = look.size.y;
    // Anchored left, so that its place is measured from the pill's left edge whatever the width.
    picture(pill, "Icon", look.icon, {.at = {end / 2 + 2, 0}, .size = uniform(end - 12), .anchor = side::left});
    return wordsOn(pill, kPaper, {.at = {end / 2 - 8, 0}, .size = {look.size.x - end - 14, 0}, .align = side::right});
}

Button& button(Object& parent, std::string name, const ButtonLook& look) {
    Object& object = parent.child(std::move(name), {.at = look.at, .size = look.size});
    // The face stands on the button's foot, so lowering it takes up the lip and leaves the bottom edge in place.
    Object& face = object.child("Face", {.size = look.size, .anchor = side::bottom, .pivot = side::bottom});
    auto& box = face.add<Box>({.color = look.color,
                               .radius = look.radius,
                               .outline = kOutline,
                               .outlineColor = kInk,
                               .lip = kLip,
                               .gloss = 0.3f});
    addIconAndWords(face, look);

    Button& button = soundingButton(object, look.sound);
    // Pressing sets the lip to 1 and takes the 6 pixels from the face's height, so 76 becomes 70.
    // The height is worked out from the object each time, so repeated presses don't add up.
    button.onPressed(box, [&box, &face, &object](bool pressed) {
        box.lip = pressed ? kPressedLip : kLip;
        face.size.y = object.size.y - (kLip - box.lip);
    });
    button.onInteractable(face, [&face](bool on) { face.tint = on ? kWhite : Color::grey(0.8f).withAlpha(0.55f); });
    return button;
}

// Needs a button made by button or roundButton; one from tappable has no "Face" child.
Object& face(Button& button) {
    return *button.object().find("Face");
}

// A button with an icon alone has no "Text" child, so this must not be called for it.
Text& caption(Button& button) {
    return *face(button).find("Text")->get<Text>();
}

Button& roundButton(Object& parent, std::string name, const RoundButtonLook& look) {
    return button(parent, std::move(name),
                  {.icon = look.icon,
                   .at = look.at,
                   .size = {look.diameter, look.diameter + 4},
                   .color = look.color,
                   .radius = kRound,
                   .sound = look.sound});
}

Button& tappable(Object& object, std::optional<SE_ID> sound) {
    Button& button = soundingButton(object, sound);
    // The scale at the time of this call is kept as the resting one. Each release returns to it,
    // so a scale set later is lost at the next press.
    button.onPressed(object,
                     [&object, rest = object.scale](bool pressed) { object.scale = rest * (pressed ? 0.95f : 1); });
    return button;
}

Graphic& gauge(Object& parent, std::string name, const GaugeLook& look) {
    Object& track = panel(parent, std::move(name),
                          {.at = look.at, .size = look.size, .color = kInk, .radius = kRound, .outline = 0});
    // The fill is inset by the outline's width on every side: a track of 400 by 36 holds a fill of
    // 392 by 28.
    auto& fill = track.child("Fill", {.size = look.size - uniform(2 * kOutline)})
                     .add<Box>({.color = look.color, .radius = kRound, .gloss = 0.3f});
    fill.fillAmount = 0;
    // This is the fill, not the track; the track is its object's parent.
    return fill;
}

Slider& slider(Object& parent, std::string name, const SliderLook& look) {
    Object& row = parent.child(std::move(name), {.at = {0, look.y}});
    label(row, "Label", {.key = look.label, .at = {-190, 0}, .size = {140, 60}, .font = 26, .align = side::left});
    // Larger than the track inside it, 380 by 64 against 360 by 26, and the handle is added last
    // to lie over the bar.
    Object& object = row.child("Slider", {.at = {75, 0}, .size = {380, 64}});
    Graphic& fill = gauge(object, "Track", {.size = {360, 26}});
    Object& handle = panel(object, "Handle", {.size = {50, 54}, .color = kSun, .radius = kRound, .lip = 4});
    return object.add<Slider>({.fill = fill, .handle = handle});
}

InputField& inputField(Object& parent, std::string name, const FieldLook& look) {
    // The placeholder is looked up once, here. Without a key it is empty.
    return panel(parent, std::move(name), {.at = look.at, .size = look.size, .color = kWhite, .radius = 14})
        .add<InputField>(
            {.placeholder = wording(look.placeholder, {}), .color = kInk, .limit = look.limit, .masked = look.masked});
}

ScrollView& list(Object& parent, std::string name, const ListLook& look) {
    auto& view = parent.child(std::move(name), {.at = look.at, .size = look.size})
                     .add<ScrollView>({.thumbColor = kNavy.withAlpha(0.45f)});
    const Insets padding{.top = look.spacing, .bottom = look.spacing};
    // A cell size without columns has no effect: the rows then go into a plain list.
    if (look.columns > 0) {
        view.content().add<GridLayout>(
            {.columns = look.columns, .cell = look.cell, .spacing = uniform(look.spacing), .padding = padding});
    } else {
        view.content().add<ListLayout>({.spacing = look.spacing, .padding = padding});
    }
    return view;
}

} // namespace morvex::kit
