/*
 * Builds the event's stage, which waits beside the home map, and the banner and return button that
 * share one place on the home screen. One controller gets both buttons and the stage, another gets
 * the stage's and the banner's images. The button that enters the stage is returned for the home
 * scene to bind.
 */
#include "backend/events/event_banner.hpp"
#include "backend/events/event_data.hpp"
#include "foundation/common.hpp"
#include "foundation/text/text.hpp"
#include "puzzle/photo_effects.hpp"
#include "scenes/home/home_scene.hpp"
#include "scenes/kit/kit.hpp"
#include "screens/home/home_system_manager.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

void addStresses(Object& card, const EventData& event) {
    // Five places 84 apart, centred on the card: -168, -84, 0, 84 and 168.
    float x = -2 * 84;
    for (const int kind : event.EnemyID) {
        const std::string picture = fmt::format("Blocks/Stress_{}", kind);
        if (Picture::exists(picture)) kit::picture(card, "Stress", picture, {.at = {x, -38}, .size = uniform(76)});
        // Moves on even when a picture does not exist. A missing second one leaves a gap at -84,
        // and the third still stands at 0.
        x += 84;
    }
}

void describeEvent(Object& stage, const EventData& event) {
    kit::tag(stage, "Title",
             {.key = event.News_Title_TextID,
              .at = {0, kMapSize.y / 2 - 46},
              .size = {420, 60},
              .color = kit::kCoral,
              .font = 28});
    Object& card =
        kit::panel(stage, "Card", {.at = {0, 14}, .size = {480, 184}, .color = kit::kPaper.withAlpha(0.94f)});
    kit::label(card, "Rule",
               {.text = textOf("Event/Rule", event.GameRuleName), .at = {0, 62}, .size = {450, 44}, .font = 28});
    kit::label(card, "Period",
               {.text = fmt::format("{} ～ {}", event.StartTime, event.EndTime),
                .at = {0, 26},
                .size = {450, 30},
                .font = 20,
                .color = kit::kNavy});
    addStresses(card, event);
}

struct EventStage {
    Image& place;
    Button& enter;
};

EventStage addStage(Object& canvas) {
    // Starts inactive and a whole screen width to the left, at the height of the map.
    Object& stage = canvas.child("EventStage", {.at = {-kScreenSize.x, kMapAt.y}, .size = kMapSize, .active = false});
    stage.add<TouchBlocker>();
    auto& place = stage.add<Image>();
    // An ID of 0 means that no event is on. The title and card are then left out, but the stage
    // and its button are still made, because the callers need both.
    if (currentEvent().ID != 0) describeEvent(stage, currentEvent());
    Button& enter = kit::button(stage, "Stage151",
                                {.label = "Event/Enter",
                                 .icon = "Icons/flag",
                                 .at = {0, -134},
                                 .size = {360, 88},
                                 .font = 30,
                                 .sound = kSeId_OpenWindow});
    return {place, enter};
}

} // namespace

Button& addEventStage(Object& canvas, Object& place) {
    Image& banner = kit::picture(place, "EventBanner", {}, {.size = place.size});
    // Has the same place and size as the banner, so the two are meant to be shown in turn.
    Button& back =
        kit::button(place, "ReturnButton",
                    {.label = "Event/Leave", .icon = "Icons/office", .size = place.size, .color = kit::kSky});
    const auto [stage, enter] = addStage(canvas);
    place.add<EventRuleNumChangeController>({.EventStage = stage, .EventBanner = banner});
    auto& controller = place.add<EventBannerController>(
        {.EventBanner = banner.object(), .EventStage = stage.object(), .ReturnButtoon = back.object()});
    kit::tappable(banner.object()).onClick(controller, &EventBannerController::OnBanner);
    // Both buttons call the same handler without an argument, so the controller itself has to know
    // which way to go.
    back.onClick(controller, &EventBannerController::OnBanner);
    return enter;
}

} // namespace morvex
