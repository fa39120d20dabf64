#pragma once

#include "engine/core/scenes.hpp"
#include "engine/draw/canvas.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/windows/window.hpp"
#include "scenes/kit/palette.hpp"

/// Every label, button, list, window and pop-up of the game is made here, so that all screens look and sound alike.
/// Each function adds one named child and returns what a layout binds. `at` counts from the middle of the parent, y up.
/// A `key`, `label` or `title` is a key of the text table; a `text` is shown as it stands.
namespace morvex::kit {

Object& canvas(Object& scene, std::string name, int order = 0);

/// The picture at `size`, keeping its shape, or at its own size.
Image& picture(Object& parent, std::string name, Picture source, const Placement& placement = {});

/// A sunburst over `size`, 1024 pixels across if none is given: turn it behind a prize.
Sunburst& sunburst(Object& parent, std::string name, Placement placement = {});

/// A flat colour over the whole screen.
Object& backdrop(Object& parent, std::string name, Color color);
/// The same, and it keeps touches from what lies behind.
Object& shade(Object& parent, std::string name, float opacity = 0.6f);

struct PanelLook {
    Vec2 at;
    Vec2 size;
    Color color = kPaper;
    /// kRound makes a pill or a circle.
    float radius = 20;
    float outline = kOutline;
    float lip = 0;
};
Object& panel(Object& parent, std::string name, const PanelLook& look);
/// A sand-coloured area without an outline, to group things on paper.
Object& well(Object& parent, std::string name, Vec2 at, Vec2 size);

struct LabelLook {
    std::string key;
    std::string text;
    Vec2 at;
    /// The text wraps and shrinks to stay inside; zero sets no limit.
    Vec2 size;
    int font = 24;
    Color color = kInk;
    /// The width of an ink outline, for light text.
    int outline = 0;
    Vec2 align = side::centre;
    bool rich = false;
    /// As high as the text needs, for a row of a list.
    bool grow = false;
    /// A player's name, or what she typed.
    bool typed = false;
};
Text& label(Object& parent, std::string name, const LabelLook& look);

struct TagLook {
    std::string key;
    std::string text;
    Vec2 at;
    Vec2 size{260, 52};
    Color color = kTeal;
    int font = 26;
};
/// Words on a coloured pill: a heading or a badge.
Text& tag(Object& parent, std::string name, const TagLook& look);

struct CounterLook {
    Picture icon;
    Vec2 at;
    Vec2 size{150, 46};
};
/// An icon and a number on a pill, as for coins.
Text& counter(Object& parent, std::string name, const CounterLook& look);

struct ButtonLook {
    std::string label;
    std::string text;
    /// Left of the words on a wide button, over them on a square one, alone in the middle without any.
    Picture icon;
    Vec2 at;
    Vec2 size{240, 76};
    Color color = kSun;
    int font = 26;
    float radius = 18;
    /// None where the controller plays its own.
    std::optional<SE_ID> sound = kSeId_Click;
};
Button& button(Object& parent, std::string name, const ButtonLook& look);
/// The part of a button that sinks when pressed, with its Box: add further pictures and labels here.
Object& face(Button& button);
/// The words of a button that has some.
Text& caption(Button& button);

struct RoundButtonLook {
    Picture icon;
    Vec2 at;
    float diameter = 68;
    Color color = kSun;
    std::optional<SE_ID> sound = kSeId_Click;
};
Button& roundButton(Object& parent, std::string name, const RoundButtonLook& look);

/// Makes an object with its own look a button, which dips when pressed.
Button& tappable(Object& object, std::optional<SE_ID> sound = kSeId_Click);

struct GaugeLook {
    Vec2 at;
    Vec2 size{400, 36};
    Color color = kTeal;
};
/// An empty bar; set the `fillAmount` of what this returns.
Graphic& gauge(Object& parent, std::string name, const GaugeLook& look);

struct SliderLook {
    std::string label;
    float y = 0;
};
/// A row of a window: the label on the left, the slider on the right.
Slider& slider(Object& parent, std::string name, const SliderLook& look);

struct FieldLook {
    std::string placeholder;
    Vec2 at;
    Vec2 size{440, 72};
    std::size_t limit = 0;
    bool masked = false;
};
InputField& inputField(Object& parent, std::string name, const FieldLook& look);

struct ListLook {
    Vec2 at;
    Vec2 size;
    float spacing = 10;
    /// With columns and a cell it is a grid; without, each row has its own height.
    int columns = 0;
    Vec2 cell;
};
/// A scrolling list; the children of its `content()` are its rows.
ScrollView& list(Object& parent, std::string name, const ListLook& look);

struct WindowLook {
    std::string title;
    /// Up to 980. The title reaches 30 pixels into the top.
    float height = 620;
    float width = 600;
    Color color = kTeal;
};
struct WindowFrame {
    /// Always active: the place for the controller, and for the window's pop-ups.
    Object& root;
    Object& body;
    Button& close;
    Text& title;
    WindowParts wiring;

    WindowParts parts() const { return wiring; }
};
/// A closed window. Add a Window to its root and bind `close` to its OnFadeOut.
WindowFrame window(Object& canvas, std::string name, const WindowLook& look);

struct PopupLook {
    /// No heading without one.
    std::string title;
    /// The message of a notice or a question.
    std::string key;
    std::string text;
    float height = 380;
    float width = 540;
    Color color = kCoral;
    /// Whether the button named "CloseButton" hides the pop-up by itself.
    bool closesItself = true;
};
struct Popup {
    /// Inactive until it is to be shown; activating it makes it spring up.
    Object& root;
    Object& body;
    /// The shade behind the body, for an animation that fades it.
    Object& backPanel;
};
/// An empty pop-up over a shade. Give it a way out.
Popup popup(Object& parent, std::string name, const PopupLook& look);

struct Notice : Popup {
    Text& message;
    Button& close;
};
/// A message and a "CloseButton".
Notice notice(Object& parent, std::string name, const PopupLook& look);

struct Question : Popup {
    Text& message;
    Button& yes;
    Button& no;
};
/// A message, a "YesButton" and, for no, a "CloseButton".
Question question(Object& parent, std::string name, const PopupLook& look);

} // namespace morvex::kit
