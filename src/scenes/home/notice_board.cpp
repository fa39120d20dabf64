/*
 * Builds the notice window, a scrolling list of three sections that each pair a coloured heading
 * with a growing text. The sections go to the NoticePanellController on the window's root,
 * together with a News component on the same object. With the developer flag set, a corner button
 * and a message popup are added as well.
 */
#include "backend/news/news.hpp"
#include "engine/files/settings.hpp"
#include "scenes/home/corner_button.hpp"
#include "scenes/home/home_scene.hpp"
#include "scenes/kit/kit.hpp"

namespace morvex {
namespace {

/// `typed` for the words of a server, which may hold any character.
Text& paragraph(Object& list, std::string name, bool rich = false, bool typed = false) {
    // The height of 0 goes with `grow`: the text takes its height from its words, while the width
    // stays 56 less than the list's. A list 552 wide gives lines of 496.
    return kit::label(
        list, std::move(name),
        {.size = {list.size.x - 56, 0}, .align = side::topLeft, .rich = rich, .grow = true, .typed = typed});
}

NoticePanellController::Section section(Object& list, const std::string& name, const std::string& title, Picture icon,
                                        Color color, bool typed = false) {
    // `name` is the stem of both object names: "Event" gives "EventHeading" and "EventText". The
    // heading is added before the text, and the list holds them in that order.
    Object& heading = list.child(name + "Heading", {.size = {list.size.x - 32, 64}});
    // kit::tag() returns the text inside the pill, so the pill itself is the parent of that text's
    // object. The icon is attached there to sit at the pill's left end.
    Object& pill =
        *kit::tag(heading, "Tag", {.key = title, .size = {heading.size.x, 52}, .color = color}).object().parent();
    kit::picture(pill, "Icon", std::move(icon), {.at = {44, 4}, .size = uniform(56), .anchor = side::left});
    return {heading, paragraph(list, name + "Text", false, typed)};
}

void addMessageList(const kit::WindowFrame& frame) {
    const auto popup = kit::notice(frame.root, "MessageList", {.title = "Notice/Messages", .height = 720});
    kit::well(popup.body, "Well", {0, 84}, {490, 450});
    ScrollView& list = kit::list(popup.body, "List", {.at = {0, 84}, .size = {490, 450}, .spacing = 20});
    // The prefab is a function, so messages can be made when they are needed. It captures nothing
    // and builds into whatever parent it is given, with rich text switched on.
    auto& messages = popup.root.add<Messege>({.parent = list.content(), .prefab = [](Object& parent) -> Text& {
                                                  return paragraph(parent, "Message", true);
                                              }});
    kit::button(popup.body, "ReceiveButton", {.label = "Notice/Receive", .at = {-125, -194}, .size = {230, 68}})
        .onClick(messages, &Messege::GetMessege);
    kit::button(popup.body, "ViewButton", {.label = "Notice/View", .at = {125, -194}, .size = {230, 68}})
        .onClick(messages, &Messege::OnView);
    addCornerButton(frame, "MessageButton", "Icons/mail", popup.root);
}

} // namespace

void addNoticeBoard(Object& canvas) {
    const auto frame = kit::window(canvas, "NoticePanel", {.title = "Notice/Title", .height = 680});
    kit::well(frame.body, "Well", {0, -10}, {552, 600});
    ScrollView& board = kit::list(frame.body, "Board", {.at = {0, -10}, .size = {552, 600}, .spacing = 14});
    Object& list = board.content();
    // Braced initialisers run in the order written, so the sections enter the list as update,
    // maintenance and event. Moving these lines changes the order on the board.
    auto& controller = frame.root.add<NoticePanellController>({
        .window = frame.parts(),
        .news = frame.root.add<News>(),
        .board = board,
        .update = section(list, "Update", "アップデート情報", "Icons/megaphone", kit::kSun),
        // The maintenance notice is the server's; the others are the game's own texts.
        .maintenance = section(list, "Maintenance", "Notice/Maintenance", "Icons/wrench", kit::kSky, true),
        .event = section(list, "Event", "Notice/Event", "Icons/party", kit::kCoral),
    });
    frame.close.onClick(controller, &Window::OnFadeOut);
    // The flag is read once, while the window is being built; changing it later does not add or
    // remove the popup.
    if (settings().flag("developer")) addMessageList(frame);
}

} // namespace morvex
