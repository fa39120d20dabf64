/*
 * Puts together the panels that lie over the play: the life and timer, the start card, the pause,
 * the losses, the clear stamp and the result. Each helper builds objects under the parts in
 * PlayParts, adds the controllers that run them to play.controllers, and ties the buttons to those
 * controllers. The start card and the pause panel share one layout for the targets.
 * PuzzleSystemManager has to be among the controllers beforehand, because the pause and the result
 * panels fetch it and use it at once. The event mode is read while building, so the layout doesn't
 * follow a later change of mode.
 */
#include "scenes/stage/stage_panels.hpp"

#include "backend/events/event_data.hpp"
#include "backend/events/event_timer.hpp"
#include "foundation/common.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/master/stage_records.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "puzzle/play_manager.hpp"
#include "scenes/stage/pieces.hpp"
#include "stage/clear_conditions.hpp"
#include "stage/loss/dead_zone.hpp"
#include "stage/pause.hpp"
#include "stage/rules.hpp"

namespace morvex {
namespace {

using namespace kit;

/// The targets and the bonus lines, from the top of a card downwards; in an event down to where its photos begin.
PauseClearController& addConditions(Object& card, Object& controllers) {
    const auto& words = masterRecord<SelectTextMasterRecord>(Common::StageID());
    Object& top = card.child("Conditions", {.anchor = side::top});
    Object& targets = well(top, "Targets", {0, -134}, {516, 184});
    // An empty second condition means one target, which then gets larger type and more room: its
    // lines stand at 36 and -26, where two targets use 64, 25, -22 and -61. The labels of the
    // second are made in either case, since the controller holds references to all of them.
    const bool two = !words.clearConditions2.empty();
    const auto description = [&](const char* name, float y) -> Text& {
        return label(targets, name, {.at = {0, y}, .size = {496, 42}, .font = two ? 25 : 30});
    };
    const auto count = [&](const char* name, float y) -> Text& {
        return label(
            targets, name,
            {.at = {0, y}, .size = {496, two ? 44.f : 64.f}, .font = two ? 30 : 44, .color = kCoral, .rich = true});
    };
    const auto bonus = [&](const char* name, float y) -> Text& {
        return label(top, name, {.at = {0, y}, .size = {490, 32}, .font = 21, .color = kNavy, .align = side::left});
    };

    // The bonus heading and the event's part are separate objects over the same stretch of the
    // card, and the controller gets both to choose between them.
    Object& heading = top.child("ScoreTitle", {.at = {0, -256}});
    picture(heading, "Icon", "Icons/mcoin", {.at = {-108, 0}, .size = uniform(34)});
    label(heading, "Text", {.key = "Main/Conditions/Bonus", .at = {16, 0}});
    Object& event = top.child("EventPopup");
    // The current event is asked for its banner only in event mode.
    if (gameState().EventMode) picture(event, "Banner", Picture(currentEvent().Banner), {.at = {0, -300}});
    label(event, "Photos", {.key = "Main/Conditions/Photos", .at = {0, -394}, .font = 22, .color = kNavy});

    // Each call adds another controller of this type, one for the start card and one for the pause
    // panel, so callers should keep the returned reference and not look it up by type.
    return controllers.add<PauseClearController>({.clearConditions = description("Condition", two ? 64 : 36),
                                                  .clearConditions2 = description("Condition2", -22),
                                                  .clearConditions_Count = count("Count", two ? 25 : -26),
                                                  .clearConditions2_Count = count("Count2", -61),
                                                  .clearMcoinText = bonus("Bonus1", -296),
                                                  .clearStandard_1 = bonus("Bonus2", -328),
                                                  .clearStandard_2 = bonus("Bonus3", -360),
                                                  .clearMcoin4Text = bonus("Bonus4", -392),
                                                  .EventPopup = event,
                                                  .ScoreTItle = heading});
}

void fillStartCard(const PlayParts& play) {
    tag(play.startCard, "StageName",
        {.text = masterRecord<SelectTextMasterRecord>(Common::StageID()).stageName,
         .at = {0, play.startCard.size.y / 2},
         .size = {480, 60},
         .font = 28});
    addConditions(play.startCard, play.controllers);
}

void addPausePanel(const PlayParts& play) {
    // An event needs 120 more for the photos. The conditions hang from the top and the buttons
    // from the bottom, so the added height opens up between them.
    const float height = gameState().EventMode ? 830 : 710;
    const Popup frame =
        popup(play.canvas, "PausePanel", {.title = "Main/Pause/Title", .height = height, .width = 570, .color = kTeal});
    auto& pause = play.controllers.add<PauseController>(frame.root);
    play.pauseButton.onClick(pause, &PauseController::Pause);
    // One press runs two handlers: the first pauses, the second refreshes the texts on this
    // panel's own conditions.
    play.pauseButton.onClick(addConditions(frame.body, play.controllers), &PauseClearController::OnUpdateText);
    // Half the height less 475 keeps the slots 475 below the top edge at either height: 415 - 475
    // = -60 in an event, 355 - 475 = -120 otherwise.
    play.controllers.get<PuzzleSystemManager>()->SetPhotoPouseImage = addPhotoSlots(frame.body, height / 2 - 475);

    Object& foot = frame.body.child("Buttons", {.anchor = side::bottom});
    button(foot, "CloseButton",
           {.label = "Main/Pause/Resume", .icon = "Icons/play", .at = {0, 232}, .size = {516, 84}, .font = 32})
        .onClick(pause, &PauseController::Resume);
    // Gives back the signal, to be called with a target and a method. Three buttons of 164 set 176
    // apart span 516, the width of the resume button above them.
    const auto wayOut = [&](const char* name, const char* key, const char* icon, float x) -> Signal<>& {
        return button(foot, name,
                      {.label = key, .icon = icon, .at = {x, 122}, .size = {164, 108}, .color = kSky, .font = 22})
            .onClick;
    };
    wayOut("RetryButton", "Main/Retry", "Icons/retry", -176)(pause, &PauseController::Retry);
    wayOut("HomeButton", "Main/Home", "Icons/home", 0)(pause, &PauseController::Home);
    wayOut("TitleButton", "Main/ToTitle", "Icons/door", 176)(pause, &PauseController::OnClickTitle);
    label(foot, "Cost", {.key = "Main/Pause/Cost", .at = {0, 40}, .font = 19, .color = kNavy});
}

void addLifeAndTimer(const PlayParts& play) {
    Object& slot = picture(play.hud, "Life", "Icons/heart_empty", {.at = {106, 484}, .size = uniform(38)}).object();
    // The full heart lies on the empty one at the same size, so hiding it uncovers the empty one.
    // The view takes a list, and here it holds a single heart.
    Object& heart = picture(slot, "Heart", "Icons/heart", {.size = slot.size}).object();
    play.controllers.add<LimitLifeView>(std::vector<Ref<Object>>{heart});

    Text& time = label(play.hud, "EventTimer", {.text = "00:00", .at = {180, 484}, .font = 28, .color = kSun});
    // The text shows only under the time rule, but its controller is added under every rule.
    time.object().setActive(eventRule() == EventRule::Time);
    play.controllers.add<EventTimeController>(time);
}

} // namespace

void addStagePanels(const PlayParts& play) {
    play.controllers.add<PauseClearConditonController>();
    addLifeAndTimer(play);
    fillStartCard(play);
    addPausePanel(play);
    stage::addLossPanels(play);
    stage::addClearStamp(play.fireworks);
    stage::addResultPanel(play);
}

} // namespace morvex
