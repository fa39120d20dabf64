/*
 * Builds the heroine's row of three figures on the home scene, with her office, name card, arrows,
 * dots and portrait. A tap on an arrow goes to the stage map's controller, not to the carousel.
 * The swipe itself is played by an animator on the track, which calls the carousel's SwipeFinish
 * as a swipe state ends. The office picture follows through the carousel's onFocus callback. The
 * stage map has to be there first, as its board and controller are used here.
 */
#include "screens/home/carousel.hpp"

#include "backend/events/event_data.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/tween.hpp"
#include "foundation/common.hpp"
#include "scenes/home/home_scene.hpp"
#include "scenes/kit/kit.hpp"
#include "screens/home/stage_map.hpp"

namespace morvex {
namespace {

// Sets both the number of card frames and the number of stars, so pictures up to Frames/Card_5
// have to exist.
constexpr int kRarities = 5;
// The carousel, the button over the figure and the arrows are all placed from this point, so they
// move together when it changes.
constexpr Vec2 kFeet{-162, 24};
constexpr float kFigureGap = 190;
constexpr float kSwipeSeconds = 0.3f;

/// Two areas share an office, as their stages do in play.
Picture officeOf(const MasterCharacterDto& character) {
    // The event's own office is used while an event is on, which an ID other than 0 tells. Without
    // one, the event character falls through to the numbered offices like the others.
    if (character.id == Common::kEventCharacter && currentEvent().ID != 0) return currentEvent().MainOfficeImage;
    // Ids count from 1 and the division drops the remainder: 1 and 2 give Office_1, 3 and 4 give
    // Office_2.
    return "Offices/Office_" + std::to_string((character.id + 1) / 2);
}

CharacterUIController& addFigure(Object& track, std::string name, float x) {
    Image& image = kit::picture(track, std::move(name), {}, {.at = {x, 0}, .size = {300, 400}, .pivot = side::bottom});
    // A slow breath, a little narrower and taller and back again. The pivot at the bottom keeps
    // the feet on the ground meanwhile.
    tween::scaleTo(image.object(), {0.99f, 1.025f}, {.time = 0.9f, .ease = Ease::InOutSine, .pingPong = true});
    return image.object().add<CharacterUIController>(image);
}

// Changes a copy of the label's style and sets it back whole, so that the font and colour from the
// look are kept. With wrapping off, a long text stays on one line.
Text& cardLine(Object& card, std::string name, kit::LabelLook look) {
    Text& text = kit::label(card, std::move(name), look);
    TextStyle style = text.style();
    style.lineHeight = 1.2f;
    style.wrap = false;
    text.setStyle(std::move(style));
    text.object().add<TextPop>({.scale = 1.12f});
    return text;
}

NameCard addNameCard(Object& front) {
    constexpr Vec2 kSize{312, 226};
    Object& card = kit::panel(front, "NameCard", {.at = {154, 218}, .size = kSize - uniform(8), .outline = 0});
    // The frame picture has the full 312 by 226 while the panel under it is 8 smaller each way, so
    // the frame covers the panel's edge.
    FrameController::Setup frame{.frameImage =
                                     card.child("Frame", {.size = kSize}).add<Image>({.slices = {30, 30, 30, 30}})};
    // Frames are numbered from 1 but stored from 0: rarity 3 is found at index 2.
    for (int rarity = 1; rarity <= kRarities; ++rarity)
        frame.rera.emplace_back("Frames/Card_" + std::to_string(rarity));
    card.add<FrameController>(std::move(frame));

    Object& skill = kit::well(card, "Skill", {0, -58}, {268, 72});
    kit::label(skill, "Heading", {.key = "Home/Speciality", .at = {-108, 22}, .font = 17, .color = kit::kCoral});
    NameCard lines{.characterName = cardLine(card, "Name", {.at = {0, 76}, .size = {272, 0}, .font = 28}),
                   .characterDescription = cardLine(card, "Description", {.at = {0, 5}, .size = {276, 0}, .font = 17}),
                   .skillName = cardLine(skill, "SkillName", {.at = {0, 22}, .size = {176, 0}, .font = 18}),
                   .skillDescription = cardLine(skill, "SkillDescription",
                                                {.at = {0, -11}, .size = {264, 0}, .font = 17, .color = kit::kNavy})};
    Object& stars = card.child("Stars", {.at = {0, 43}});
    // All five stars are made whatever the rarity, and none is given a position here.
    for (int star = 0; star < kRarities; ++star) {
        lines.rareList.emplace_back(kit::picture(stars, "Star", "Icons/star", {.size = uniform(28)}).object());
    }
    return lines;
}

void addDots(Object& map) {
    Object& bar = map.child("Dots", {.at = {0, -175}});
    BarController::Setup parts{.dotOff = "Icons/dot_off", .dotOn = "Icons/dot_on"};
    for (int dot = 0; dot < Common::kEventCharacter; ++dot) {
        // The 7.5 centres a row of sixteen dots, the first at -150 and the last at 150. The number
        // of dots comes from kEventCharacter, so a change there needs a new offset here.
        const Vec2 at{(static_cast<float>(dot) - 7.5f) * 20, 0};
        parts.dots.emplace_back(kit::picture(bar, "Dot", {}, {.at = at, .size = uniform(18)}));
    }
    bar.add<BarController>(std::move(parts));
}

void addPortrait(Object& map) {
    Image& image = kit::picture(map, "Portrait", {}, {.at = {-150, 156}, .size = uniform(66)});
    Object& portrait = image.object();
    auto& animator = portrait.add<Animator>();
    auto& controller = portrait.add<CharacterAnimationRootController>({.anm = animator, .img = image});
    // The callback comes at 0.1 s, just when the portrait has faded to nothing and shrunk to 0.7.
    // A change of picture at that moment is not seen; later it would show as a jump.
    animator.state("FadeOut")
        .on("IsFadeOut")
        .alpha(portrait, {{0, 1}, {0.1f, 0}, {0.25f, 1}})
        .scale(portrait, {{0, 1}, {0.1f, 0.7f}, {0.3f, 1, Ease::OutBack}})
        .at(0.1f, controller, &CharacterAnimationRootController::OnFadeAnimationFinish);
}

Object& addArrow(Object& front, std::string name, const char* icon, float x, StageSelectContoroller& map,
                 void (StageSelectContoroller::*step)()) {
    Object& arrow = front.child(std::move(name), {.at = kFeet + Vec2{x, 44}, .size = uniform(60)});
    Object& image = kit::picture(arrow, "Icon", icon, {.size = uniform(56)}).object();
    // The sign of x makes each icon nudge outwards, by about 4 for an x of 122. The icon moves
    // inside the arrow object, so the area to tap stays still.
    tween::moveTo(image, {x / 30, 0}, {.time = 0.5f, .ease = Ease::InOutSine, .pingPong = true});
    kit::tappable(arrow).onClick(map, step);
    return arrow;
}

/// The figure in focus slides away and fades, and its neighbour takes its place.
void animateSwipes(Animator& animator, CharacterHomeUIController& carousel, Object& left, Object& focus,
                   Object& right) {
    Object& track = animator.object();
    // At rest the track is at 0 and the focus alone is visible; both swipes start from these
    // values and come back to them.
    animator.state("CharacterHomeUIIdle")
        .moveX(track, {{0, 0}})
        .alpha(left, {{0, 0}})
        .alpha(focus, {{0, 1}})
        .alpha(right, {{0, 0}});
    // A left swipe brings in the right neighbour and a right swipe the left one.
    for (const auto& [trigger, next] : {std::pair{"IsLeftSwipe", &right}, {"IsRightSwipe", &left}}) {
        animator.state(trigger)
            .on(trigger)
            .moveX(track, {{0, 0}, {kSwipeSeconds, -next->position.x, Ease::OutCubic}})
            .alpha(focus, {{0, 1}, {kSwipeSeconds / 2, 0}})
            .alpha(*next, {{0, 0}, {kSwipeSeconds / 2, 1}})
            .then("CharacterHomeUIIdle")
            .onExit(carousel, &CharacterHomeUIController::SwipeFinish);
    }
}

} // namespace

Button& addCarousel(Object& room, Object& front, const StageMap& map, Text& jobClass) {
    Image& office = kit::picture(room, "Office", {}, {.at = {0, -50}});
    // The parent holds the place on the screen, as the swipes set the track's x outright, counted
    // from 0.
    Object& track = room.child("Carousel", {.at = kFeet}).child("Track");
    auto& left = addFigure(track, "Left", -kFigureGap);
    auto& right = addFigure(track, "Right", kFigureGap);
    // Added after its neighbours, so that it is drawn in front of them.
    auto& focus = addFigure(track, "Focus", 0);
    auto& figure = front.child("MorvexButton", {.at = kFeet, .size = {190, 380}, .pivot = side::bottom}).add<Button>();
    // The punch goes to the track's parent, because the figures' own scale is already driven by
    // their breathing.
    figure.onClick(track, [&figures = *track.parent()] {
        tween::punchScale(figures, {0.06f, -0.06f}, {.time = 0.4f});
    });

    addDots(map.board);
    addPortrait(map.board);

    auto& animator = track.add<Animator>();
    auto& carousel = track.add<CharacterHomeUIController>(
        {.selectCharacterAnimation = animator,
         .left = left,
         .focus = focus,
         .right = right,
         .card = addNameCard(front),
         .leftArrow = addArrow(front, "LeftArrow", "Icons/arrow_left", -122, map.controller,
                               &StageSelectContoroller::OnButtonBotom2),
         .rightArrow = addArrow(front, "RightArrow", "Icons/arrow_right", 122, map.controller,
                                &StageSelectContoroller::OnButtonTop2),
         .classText = jobClass});
    // Reads the neighbours' positions while it builds the states, so the figures have to be placed
    // before.
    animateSwipes(animator, carousel, left.object(), focus.object(), right.object());
    carousel.onFocus(office, [&office](const MasterCharacterDto& character) { office.picture = officeOf(character); });
    return figure;
}

} // namespace morvex
