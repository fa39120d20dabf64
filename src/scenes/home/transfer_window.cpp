/*
 * Builds a window with two tabs, each with its own form of note, email, password and send button.
 * One ModelChange on the window's root switches between the forms and gets the result pop-up,
 * while each form has a ModelChangeUI that reads its fields and points back to that ModelChange.
 * This sets the building order: empty forms, then the ModelChange that takes them, then the forms'
 * contents.
 */
#include "backend/account/model_change.hpp"
#include "scenes/home/home_scene.hpp"
#include "scenes/kit/kit.hpp"

namespace morvex {
namespace {

struct Mode {
    // Its numeric value also picks the mode's form, so the two types must count 0 and 1 in the
    // order of kModes.
    ModelChangeType type;
    /// Of its objects, and in the keys of its texts.
    std::string name;
    const char* icon;
    Color color;
    float tabX;
};
const std::array kModes{Mode{ModelChangeType::Registration, "Registration", "Icons/key", kit::kTeal, -138},
                        Mode{ModelChangeType::Return, "Return", "Icons/phone", kit::kCoral, 138}};

constexpr float kTabY = 306;
// At -138 and 138, tabs 266 wide leave a gap of 10 between them, from -5 to 5.
constexpr Vec2 kTabSize{266, 72};

// One name yields all objects and keys: Email gives EmailLabel, EmailField, Transfer/Email and
// Transfer/EmailHint. The label's middle lies 20 above the field's top edge, as 56 - 72 / 2 = 20.
InputField& field(Object& form, const std::string& name, float y, std::size_t limit, bool masked) {
    kit::label(form, name + "Label",
               {.key = "Transfer/" + name, .at = {0, y + 56}, .size = {520, 0}, .font = 22, .align = side::left});
    return kit::inputField(form, name + "Field",
                           {.placeholder = "Transfer/" + name + "Hint",
                            .at = {0, y},
                            .size = {532, 72},
                            .limit = limit,
                            .masked = masked});
}

void fillForm(Object& form, const Mode& mode, ModelChange& transfer) {
    const std::string keys = "Transfer/" + mode.name;
    // Lies over the mode's tab, and so marks it as the chosen one.
    kit::button(form, "ChosenTab",
                {.label = keys, .at = {mode.tabX, kTabY}, .size = kTabSize, .color = mode.color, .sound = {}});
    Object& note = kit::well(form, "Note", {0, 154}, {540, 196});
    kit::picture(note, "Icon", mode.icon, {.at = {-216, 0}, .size = uniform(76)});
    kit::label(note, "Text",
               {.key = keys + "Note", .at = {46, 0}, .size = {424, 180}, .font = 21, .align = side::left});
    auto& ui = form.add<ModelChangeUI>({.type = mode.type,
                                        .email_InputField = field(form, "Email", -40, 254, false),
                                        .password_InputField = field(form, "Password", -172, 100, true),
                                        .modelChange = transfer});
    kit::button(form, "SendButton", {.label = keys + "Send", .at = {0, -292}, .size = {340, 84}, .font = 30})
        .onClick(ui, &ModelChangeUI::OnClick);
}

} // namespace

void addTransferWindow(Object& canvas, Button& opener) {
    const auto frame = kit::window(canvas, "TransferPanel", {.title = "Transfer/Title", .height = 780});
    // It doesn't close itself, so OnResultClosed, bound below, is its way out.
    const auto result = kit::notice(frame.root, "ResultPanel",
                                    {.title = "Transfer/Title", .height = 300, .width = 460, .closesItself = false});
    // The tabs are added before the forms, so that a form's ChosenTab can lie over the plain tab
    // at the same spot.
    Object& tabs = frame.body.child("Tabs");
    const std::array<Ref<Object>, 2> forms{frame.body.child(kModes[0].name), frame.body.child(kModes[1].name)};
    auto& transfer = frame.root.add<ModelChange>(
        {.window = frame.parts(), .objs = forms, .resultPanel = result.root, .resultText = result.message});

    for (const Mode& mode : kModes) {
        kit::button(tabs, mode.name + "Tab",
                    {.label = "Transfer/" + mode.name, .at = {mode.tabX, kTabY}, .size = kTabSize, .color = kit::kMist})
            .onClick(transfer, [&transfer, type = mode.type] { transfer.OnView(type); });
        fillForm(*forms[static_cast<std::size_t>(mode.type)], mode, transfer);
    }
    // The window opens on the registration form, whichever was shown last.
    opener.onClick(transfer, [&transfer] { transfer.OnView(ModelChangeType::Registration); });
    frame.close.onClick(transfer, &Window::OnFadeOut);
    result.close.onClick(transfer, &ModelChange::OnResultClosed);
}

} // namespace morvex
