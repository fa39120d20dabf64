// The stamp after a clear, the promotion, and the decorations that they share with the other panels.

#include "engine/draw/particles.hpp"
#include "foundation/common.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "puzzle/play_manager.hpp"
#include "scenes/play/templates.hpp"
#include "scenes/stage/pieces.hpp"
#include "stage/result/promotion.hpp"
#include "stage/result/result_controller.hpp"
#include "stage/stage_clear.hpp"

#include <fmt/format.h>

namespace morvex::stage {
namespace {

using namespace kit;

// Above "UICanvas", which has order 10, so that the celebration covers the displays.
constexpr int kClearOrder = 20;

/// A hidden group that springs up when it is shown.
Object& addStep(Object& parent, std::string name, Vec2 at = {}, float from = 0) {
    // A step settles at nine tenths, so sizes inside it come out smaller: a figure 560 high is
    // drawn 504 high. The parameter `from` is the scale at which it starts, where 0 grows from
    // nothing.
    constexpr float kRestScale = 0.9f;
    Object& step = parent.child(std::move(name), {.at = at, .active = false});
    step.add<Animator>().state("Appear").scale(step, {{0, from}, {0.4f, kRestScale, Ease::OutBack}});
    return step;
}

std::vector<Picture> picturesByRank(const char* mood) {
    std::vector<Picture> pictures;
    // Characters count from 1 and the list from 0, so character 3 is at index 2. The last one,
    // kEventCharacter, is included.
    for (int character = 1; character <= Common::kEventCharacter; ++character) {
        pictures.push_back(moodPicture(character, mood));
    }
    return pictures;
}

/// Shells that burst one after another from the first moment, while the rockets in the field are still climbing.
void addSalute(Object& screen) {
    constexpr Vec2 kPlaces[] = {{-150, -40}, {170, -180}, {-110, -290}, {140, 60}, {-190, 440}, {0, -120}, {190, 450}};
    const std::vector<Color> colors = blockColors();
    // The Animator sits on an object of its own because the shells start inactive; one state then
    // switches them on in turn.
    AnimationState& state = screen.child("Salute").add<Animator>().state("Fire");
    for (std::size_t i = 0; i < std::size(kPlaces); ++i) {
        Object& shell = screen.child("Shell", {.at = kPlaces[i], .active = false});
        // The colour wraps round when there are more shells than block colours, so blockColors
        // must not be empty. It is listed twice beside a single white.
        shell.add<Particles>({.picture = "Effects/Spark",
                              .colors = {colors[i % colors.size()], colors[i % colors.size()], kWhite},
                              .burst = 70,
                              .life = {0.8f, 1.2f},
                              .speed = {350, 800},
                              .size = {34, 54},
                              .growth = 0.4f,
                              .gravity = {0, -160},
                              .drag = 3.5f});
        // Shells follow 0.27 s apart: the first at 0.1 s, the seventh at 0.1 + 6 * 0.27 = 1.72 s.
        state.active(shell, {{0, false}, {0.1f + 0.27f * static_cast<float>(i), true}});
    }
}

Image& addOldSelf(Object& step, const Placement& figure) {
    picture(step, "Spotlight", "Effects/Glow", {.size = uniform(900)}).color = kSky.withAlpha(0.6f);
    label(step, "Call", {.key = "Result/Promotion/Call", .at = {0, 390}, .font = 42, .color = kWhite, .outline = 5});
    // Built without a picture; RankUpController receives the image together with the list of
    // pictures for it.
    Image& image = picture(step, "Figure", {}, figure);
    // Still for the first second, then sixteen beats of growing swing to alternate sides: 0.5 at
    // the first, -1 at the second, -8 at the last, at 2 s. The values are positions, not offsets,
    // so the figure has to stand at x = 0 or it would jump there.
    Keyframes<float> trembling{{1, 0}};
    for (int beat = 1; beat <= 16; ++beat) trembling.push_back({1 + beat / 16.f, (beat % 2 ? 0.5f : -0.5f) * beat});
    image.object().add<Animator>().state("Tremble").moveX(image.object(), trembling);
    return image;
}

Image& addNewSelf(Object& step, const Placement& figure) {
    Image& image = picture(step, "Figure", {}, figure);
    label(step, "Title", {.key = "Result/Promotion/Title", .at = {0, 390}, .font = 68, .color = kCoral, .outline = 8});
    // addStarBurst returns its stars hidden. They can be switched on at once, because the step
    // around them is hidden and they appear with it.
    addStarBurst(step, {}, 40, 460).setActive(true);
    // Three times the screen because it shrinks with its step: at the starting scale of 0.6 it
    // still spans 1.8 screens. It is switched off after fading.
    Object& flash = step.child("Flash", {.size = kScreenSize * 3}).add<Box>().object();
    flash.add<Animator>()
        .state("Flash")
        .alpha(flash, {{0, 1}, {0.5f, 0, Ease::OutQuad}})
        .active(flash, {{0, true}, {0.5f, false}});
    return image;
}

Text& addLetterOfAppointment(Object& step) {
    Object& letter = panel(step, "Letter", {.size = {660, 240}, .radius = 24, .outline = 5, .lip = 8});
    tag(letter, "Heading",
        {.key = "Result/Promotion/Order", .at = {0, 120}, .size = {190, 58}, .color = kNavy, .font = 30});
    label(letter, "Before", {.key = "Result/Promotion/Before", .at = {-170, 62}, .font = 26});
    label(letter, "After", {.key = "Result/Promotion/After", .at = {180, -70}, .font = 26});
    // The only text here without a key. It stands between the "Before" and "After" lines and is
    // returned so that RankUpController can fill it.
    return label(letter, "RankUpText", {.size = {610, 72}, .font = 52, .color = kCoral});
}

} // namespace

Picture moodPicture(int character, const char* mood) {
    return Picture(fmt::format("Images/Character/Mood/Chara_{}_{}", character, mood));
}

Object& addHeroinePicture(Object& parent, const char* mood, const Placement& placement) {
    return picture(parent, "Heroine", moodPicture(gameState().SelectCharacterId, mood), placement).object();
}

Object& addRays(Object& parent, Color color, const Placement& placement) {
    Object& rays = sunburst(parent, "Rays", placement).object();
    rays.tint = color;
    // One turn in 30 s. The last angle looks the same as the first, so the loop shows no jump.
    rays.add<Animator>().state("Turn").rotate(rays, {{0, 0}, {30, -360}}).loop();
    return rays;
}

Object& addConfettiRain(Object& parent, float rate) {
    // A source without height, 20 above the top edge and as wide as the screen, so the pieces fall
    // into view; 240 to 300 degrees is a cone around straight down. The burst is the rate cut to a
    // whole number: 26 starts with 26 pieces and adds 26 a second.
    return parent.child("Confetti", {.at = {0, kScreenSize.y / 2 + 20}, .size = {kScreenSize.x, 0}})
        .add<Particles>({.picture = "Effects/Confetti",
                         .colors = blockColors(),
                         .burst = static_cast<int>(rate),
                         .rate = rate,
                         .life = {2.5f, 4},
                         .speed = {100, 700},
                         .direction = {240, 300},
                         .size = {22, 38},
                         .spin = {-300, 300},
                         .gravity = {0, -360},
                         .drag = 1.4f})
        .object();
}

Object& addStarBurst(Object& parent, Vec2 at, int count, float reach) {
    // With drag in proportion to speed, a particle travels speed / drag in all, so starting at
    // reach * kDrag takes the fastest stars about as far as `reach`. For a reach of 420 the speeds
    // are 840 to 1680 and the distances about 210 to 420, a little less as their lives end first.
    constexpr float kDrag = 4;
    return parent.child("Stars", {.at = at, .active = false})
        .add<Particles>({.picture = "Effects/Star",
                         .colors = {kSun, kSun, kCoral, kSky},
                         .burst = count,
                         .life = {0.6f, 1},
                         .speed = {reach * kDrag / 2, reach * kDrag},
                         .size = {22, 22 + reach / 10},
                         .growth = 0.5f,
                         .spin = {-300, 300},
                         .gravity = {0, -300},
                         .drag = kDrag})
        .object();
}

Object& addReport(Object& parent, Vec2 at) {
    Object& report = parent.child("Report", {.at = at});
    Object& paper = panel(report, "Paper", {.size = {450, 560}, .radius = 14, .lip = 6});
    label(paper, "Heading", {.key = "Main/Report", .at = {0, 218}, .font = 42, .color = kNavy});
    label(paper, "Stage", {.text = MasterStageMaster::record().name, .at = {0, 160}, .size = {400, 40}, .font = 26});
    // Gives eight lines, from 110 down to -226. The next, at -274, would touch the edge of the
    // paper, which ends at -280.
    for (float y = 110; y > -240; y -= 48) {
        panel(paper, "Line", {.at = {0, y}, .size = {370, 6}, .color = kMist, .radius = kRound, .outline = 0});
    }
    return report;
}

// Adds its keys to a state that the caller owns. The landing must be at least kFall, or the first
// keys would lie before 0. The stamp shrinks from 3 to 0.94 as it falls and settles at 1, while
// the paper dips to 0.92 on impact and springs back. Nothing else in that state may scale either
// object.
void slam(AnimationState& state, Object& stamp, Object& paper, float landing) {
    constexpr float kFall = 0.18f;
    state.alpha(stamp, {{landing - kFall, 0}, {landing - kFall / 2, 1}})
        .scale(stamp, {{landing - kFall, 3}, {landing, 0.94f, Ease::InQuad}, {landing + 0.15f, 1, Ease::OutBack}})
        .rotate(stamp, {{landing - kFall, 20}, {landing, -10}})
        .scale(paper, {{landing, 1}, {landing + 0.05f, 0.92f}, {landing + 0.7f, 1, Ease::OutElastic}});
}

void addClearStamp(Object& fireworks) {
    // Hangs on the fireworks, which are shown from a clear until its result, so the celebration
    // appears and vanishes with them.
    Object& screen = canvas(fireworks, "ClearCanvas", kClearOrder);
    Object& veil = backdrop(screen, "Shade", kInk.withAlpha(0.72f));
    addSalute(screen);
    Object& light = screen.child("Light", {.at = {0, 90}});
    addRays(light, kSun, {.size = uniform(1024)});
    Object& ribbon =
        panel(screen, "Ribbon", {.at = {0, 290}, .size = {760, 150}, .color = kCoral, .radius = 0, .outline = 6});
    ribbon.rotation = 5;
    Object& call =
        label(ribbon, "Call", {.key = "Main/Clear/Call", .font = 84, .color = kWhite, .outline = 8}).object();
    Object& report = addReport(screen, {0, 130});
    // At the same place as the stamp and added before it, so the stars fly out from behind it.
    Object& stars = addStarBurst(report, {0, -60}, 36, 420);
    Object& stamp = picture(report, "Stamp", "Stamps/Clear", {.at = {0, -60}, .size = uniform(360)}).object();
    // Only the x lasts: the state below moves her y from -800 up to -280.
    Object& heroine = addHeroinePicture(screen, "joy", {.at = {-190, 0}});
    Object& words = screen.child("Words", {.at = {120, -290}});
    tag(words, "Tag", {.key = "Main/Clear/Words", .size = {360, 72}, .font = 30});
    addConfettiRain(screen, 26);

    // Both times belong to StageClearController, so the stamp and the exit keep step with it. The
    // keys stay in order only while kStamp is above 1.45, for the ribbon, and kEnd is more than
    // 1.5 after kStamp, for the heroine.
    constexpr float kStamp = StageClearController::kStampSeconds;
    constexpr float kEnd = StageClearController::kResultSeconds;
    // The ribbon has just left when the report rises. The report arrives 0.4 s later, which leaves
    // another 0.4 s before the stamp lands.
    constexpr float kReport = kStamp - 0.8f;
    AnimationState& state = screen.add<Animator>().state("Celebrate");
    state.moveX(ribbon, {{0, 800}, {0.35f, 0, Ease::OutCubic}, {kReport - 0.3f, 0}, {kReport, -800, Ease::InQuad}})
        .scale(call, {{0.2f, 0}, {1, 1, Ease::OutElastic}})
        .alpha(veil, {{0, 0}, {0.4f, 1}})
        .moveY(report,
               {{kReport, -900}, {kReport + 0.4f, 130, Ease::OutBack}, {kEnd - 0.3f, 130}, {kEnd, 900, Ease::InBack}})
        .active(stars, {{0, false}, {kStamp, true}})
        .scale(light, {{kStamp, 0}, {kStamp + 0.3f, 1, Ease::OutCubic}, {kEnd - 0.3f, 1}, {kEnd, 0}})
        .moveY(heroine, {{kStamp + 0.2f, -800},
                         {kStamp + 0.55f, -200, Ease::OutQuad},
                         {kStamp + 1.2f, -280, Ease::OutBounce},
                         {kEnd - 0.3f, -280},
                         {kEnd, -800, Ease::InBack}})
        .scale(words, {{kStamp + 0.7f, 0}, {kStamp + 1, 1, Ease::OutBack}, {kEnd - 0.3f, 1}, {kEnd, 0, Ease::InBack}});
    // Uses the same state as the rest, so the stamp lands at the moment when the stars and the
    // light start.
    slam(state, stamp, report, kStamp);
}

PromotionPanel addPromotionPanel(const PlayParts& play) {
    constexpr Vec2 kStage{0, 130};
    constexpr Placement kFigure{.at = {0, 40}, .size = {420, 560}};
    Object& root = backdrop(play.canvas, "RankUpPanel", kInk);
    root.add<TouchBlocker>();
    root.setActive(false);

    // The steps are stacked in the order in which they are made, with the light at the back. They
    // start hidden, and RankUpController receives them as separate parts.
    Object& light = addStep(root, "Bg", kStage);
    panel(light, "Sky", {.size = uniform(1800), .color = Color::hex(0xffe08a), .radius = kRound, .outline = 0});
    addRays(light, kWhite, {.size = uniform(1600)});
    Object& oldSelf = addStep(root, "Morvex_Bg", kStage, 0.6f);
    Object& newSelf = addStep(root, "Morvex", kStage, 0.6f);
    Object& base = addStep(root, "Base", {0, -226});
    // A plain child and not an addStep, whose "Appear" would drive the same scale as slam does.
    Object& seal = root.child("Line", {.active = false});
    addConfettiRain(seal, 30);
    Object& stamp = picture(seal, "Stamp", "Stamps/Promotion", {.at = {200, -70}, .size = uniform(210)}).object();
    // The landing equals the fall time in slam, so the stamp starts to fall at 0, as soon as the
    // seal is shown.
    slam(seal.add<Animator>().state("Seal"), stamp, seal, 0.18f);

    Object& buttons = addStep(root, "ButtonPanel", {0, -410});
    // The last stage offers its ending only once, and this panel covers the result for good.
    const bool isLast = MasterStageMaster::record().NextStageID == 0;
    // Not connected here: the button goes back to the caller together with isLast, which tells
    // what it offers.
    Button& onward = button(buttons, isLast ? "EndingButton" : "HomeButton",
                            {.label = isLast ? "Result/Ending" : "Main/Home",
                             .icon = isLast ? "Icons/movie" : "Icons/home",
                             .size = {400, 96},
                             .color = kTeal,
                             .font = 34});

    // Both picture lists come from picturesByRank, so one index means the same character before
    // and after the promotion. The figures and the letter are built while this setup is filled in,
    // which is why their steps have to exist already.
    root.add<RankUpController>({.morvexSprites_bg = picturesByRank("surprised"),
                                .morvexSprites = picturesByRank("proud"),
                                .morvexImage_bg = addOldSelf(oldSelf, kFigure),
                                .morvexImage = addNewSelf(newSelf, kFigure),
                                .rankUp_Morvex_Bg = oldSelf,
                                .rankUp_Bg = light,
                                .rankUp_Morvex = newSelf,
                                .rankUp_Base = base,
                                .rankUp_Line = seal,
                                .home_ButtonPanel = buttons,
                                .RankUpText = addLetterOfAppointment(base)});
    return {root, onward, isLast};
}

} // namespace morvex::stage
