/*
 * Builds the overlay that covers the game while a request runs or has failed, and hands its parts
 * to CommContoller, which works them. There is a dark backdrop, a bouncing busy sign, a panel with
 * retry and cancel, and a note for long loads. The parts are built first, since the controller
 * takes them all at once, and the buttons are connected after it exists.
 */
#include "scenes/backend/request_overlay.hpp"

#include "backend/account/login.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "engine/animation/animator.hpp"
#include "scenes/kit/kit.hpp"

namespace morvex {
namespace {

/// Most requests end within a few frames. What only shows after a moment doesn't flicker for those.
Object& appearingLate(Object& object) {
    // Invisible from the outset, so nothing shows before the animator first sets the alpha.
    object.tint.a = 0;
    // Stays at 0 for 0.25 seconds and is fully there at 0.4. A wait of 0.2 seconds therefore shows
    // nothing at all.
    object.add<Animator>({.realTime = true}).state("Appear").alpha(object, {{0.25f, 0}, {0.4f, 1}});
    return object;
}

struct BusySign {
    Image& indicator;
    Object& words;
};

BusySign addBusySign(Object& overlay) {
    Object& sign = appearingLate(overlay.child("Busy"));
    // Has no picture yet; the image goes to CommContoller as its indicator.
    Image& stress = kit::picture(sign, "Indicator", {}, {.at = {0, 60}, .size = {132, 132}});
    Object& block = stress.object();
    // The block has an animator of its own, apart from the one that fades in the whole sign.
    // Height and tilt end the 0.6 seconds as they began, so the loop has no jump.
    block.add<Animator>({.realTime = true})
        .state("Bounce")
        .loop()
        .moveY(block, {{0, 60}, {0.3f, 110, Ease::OutQuad}, {0.6f, 60, Ease::InQuad}})
        .rotate(block, {{0, -8}, {0.3f, 8}, {0.6f, -8}});
    Text& words = kit::tag(sign, "WordSet", {.key = "Request/Busy", .at = {0, -44}, .color = kit::kNavy});
    // Hands out the parent of the text, so that switching it off takes the tag's plate away along
    // with the words.
    return {stress, *words.object().parent()};
}

struct ErrorPanel {
    Object& root;
    Text& message;
    Text& advice;
    Button& retry;
    Button& cancel;
};

ErrorPanel addErrorPanel(Object& overlay) {
    const kit::Popup popup = kit::popup(overlay, "Panels", {.title = "Request/Failed", .height = 570});
    kit::picture(popup.body, "Icon", "Icons/sweat", {.at = {0, 192}, .size = {92, 92}});
    Object& well = kit::well(popup.body, "Message", {0, 84}, {480, 104});
    Text& message = kit::label(well, "Text", {.size = {450, 92}, .font = 26});
    Text& advice =
        kit::label(popup.body, "Advice", {.at = {0, -20}, .size = {490, 76}, .font = 22, .color = kit::kNavy});

    Object& choices = popup.body.child("Choices", {.at = {0, -166}, .size = {320, 0}});
    // Places the two buttons, which is why they are given a size but no position.
    choices.add<ListLayout>({.spacing = 12});
    // A braced list is evaluated from left to right, so the retry button is added to the list
    // before the cancel button. Swapping the two would change their order on the screen.
    return {
        popup.root, message, advice, kit::button(choices, "RetryButton", {.label = "Request/Retry", .size = {320, 76}}),
        kit::button(choices, "CancelButton",
                    {.label = "Request/Cancel", .size = {320, 76}, .color = kit::kSky, .sound = kSeId_CloseWindow})};
}

Object& addLongLoadPanel(Object& overlay) {
    Object& panel = kit::panel(overlay, "LongLoadPanel", {.at = {0, -190}, .size = {540, 170}, .lip = 6});
    kit::label(panel, "Text", {.key = "Request/LongLoad", .size = {500, 140}});
    panel.setActive(false);
    return panel;
}

} // namespace

void addRequestOverlay(Object& scene) {
    Object& overlay = kit::canvas(scene, "CommContoller", kit::kRequestOrder);
    // Keeps touches from reaching the game beneath the overlay.
    overlay.add<TouchBlocker>();
    Object& black = appearingLate(kit::backdrop(overlay, "Black", Color::grey(0)));
    // Starts switched off, apart from its alpha of 0; it takes both the controller's switch and
    // the short delay for the backdrop to be seen.
    black.setActive(false);
    const BusySign busy = addBusySign(overlay);
    const ErrorPanel error = addErrorPanel(overlay);

    auto& queue = overlay.add<CommContoller>({
        .Black = black,
        .Panels = error.root,
        .indicator = busy.indicator,
        .WordSet = busy.words,
        .retryButton = error.retry.object(),
        .cencelButton = error.cancel.object(),
        .messageText = error.message,
        .advice = error.advice,
        .LoadPanael_IOS = addLongLoadPanel(overlay),
    });
    error.retry.onClick(queue, &CommContoller::OnRetry);
    error.cancel.onClick(queue, &CommContoller::OnCancel);
    // When the account is lost, retrying is not offered as the way on: startOverAtTitle is called
    // instead.
    queue.onAccountLost(queue, &startOverAtTitle);
}

} // namespace morvex
