// The result, laid out as a payslip.

#include "backend/events/event_data.hpp"
#include "engine/files/settings.hpp"
#include "foundation/common.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
#include "puzzle/play_manager.hpp"
#include "scenes/stage/pieces.hpp"
#include "stage/pause.hpp"
#include "stage/result/promotion.hpp"
#include "stage/result/result_controller.hpp"
#include "stage/result/result_view.hpp"
#include "stage/rules.hpp"

#include <fmt/format.h>

namespace morvex::stage {
namespace {

using namespace kit;

// The slip is 596 wide, so this leaves a margin of 26 on either side. The score box, the medal
// shelf, the event's record and the large buttons all use it, and the row of small buttons is
// spaced by hand to the same width.
constexpr float kInnerWidth = 544;
// The text column beside the heroine, who stands at -176. With a width of 340 it runs from -78 to
// 262, just inside the box's half width of 272.
constexpr Vec2 kScoreAt{92, 300};
// Outside an event this is the height of the bonus row, and the flying bonus starts from it too,
// so that the sum seems to leave its row. Move both by this one value.
constexpr float kBonusRowY = 122;

// Returns the text it was given, so that a label can be wrapped in the call that makes it.
Text& popping(Text& text) {
    text.object().add<TextPop>({.scale = 1.3f, .seconds = 0.3f});
    return text;
}

// The label is 200 wide around -160, so its left edge is at -260, the mirror of the right edge
// that addValue uses by default. The caller adds the value to the returned row.
Object& addRow(Object& slip, std::string name, const char* key, float y) {
    Object& row = slip.child(std::move(name), {.at = {0, y}});
    label(row, "Label", {.key = key, .at = {-160, 0}, .size = {200, 0}, .color = kNavy, .align = side::left});
    panel(row, "Rule", {.at = {0, -27}, .size = {kInnerWidth - 16, 3}, .color = kMist, .outline = 0});
    return row;
}

Text& addValue(Object& row, std::string name, std::string text, float right = 260, int font = 32) {
    Text& value =
        label(row, std::move(name),
              {.text = std::move(text), .at = {right, 0}, .size = {310, 0}, .font = font, .align = side::right});
    // With the pivot on the right, `right` is where the text ends and not its middle, so longer
    // figures grow to the left. By default the field spans -50 to 260 and clears the row's label,
    // which ends at -60.
    value.object().pivot = side::right;
    return popping(value);
}

// The returned view sits on the score text itself. The captions are children of the slip and not
// of the clipped part, so only the rays and the heroine are cut.
TextCountUpEffectView& addScoreBox(Object& slip) {
    Object& box = panel(slip, "ScoreBox", {.at = {0, 320}, .size = {kInnerWidth, 210}, .color = kSky});
    // Smaller than the box by one outline on each side. The rays are 800 wide and would otherwise
    // be drawn over the box's border.
    Object& inside = box.child("Inside", {.size = box.size - uniform(2 * kOutline)});
    inside.add<Clip>();
    addRays(inside, kWhite, {.at = {-176, 0}, .size = uniform(800)});
    Object& heroine = addHeroinePicture(inside, "joy", {.at = {-176, 0}, .size = {225, 300}});
    // The first and last keys are both -50, so the loop closes without a jump.
    heroine.add<Animator>()
        .state("Bob")
        .moveY(heroine, {{0, -50}, {0.4f, -42, Ease::InOutSine}, {0.8f, -50, Ease::InOutSine}})
        .loop();
    label(slip, "Stage",
          {.text = MasterStageMaster::record().name, .at = {kScoreAt.x, 390}, .size = {340, 36}, .font = 22});
    label(slip, "ScoreWord", {.key = "Result/Score", .at = {kScoreAt.x, 354}, .font = 22, .color = kNavy});
    Text& score =
        label(slip, "CountUp",
              {.text = "0", .at = kScoreAt - Vec2{0, 8}, .size = {340, 0}, .font = 80, .color = kSun, .outline = 7});
    return popping(score).object().add<TextCountUpEffectView>();
}

// The text is left empty here and filled by ResultView, which also gets the animator and starts
// the flight through IsPlay. The landing point lies inside the score box, which reaches from 215
// to 425 in height, by the lower end of the score.
Text& addFlyingBonus(Object& slip) {
    constexpr Vec2 kLanding{184, 238};
    Text& text = label(slip, "FlyingBonus", {.font = 34, .color = kCoral, .outline = 4});
    Object& bonus = text.object();
    // The stars belong to the slip and not to the flying text, so they burst where it lands and
    // don't travel with it. A burst plays each time its object is shown, so the state hides it at
    // 0 and shows it at 0.35 s, the moment of landing; a second flight then bursts again.
    Object& stars = addStarBurst(slip, kLanding, 10, 90);
    bonus.add<Animator>()
        .state("Fly")
        .on("IsPlay")
        .move(bonus, {{0, {200, kBonusRowY}}, {0.35f, kLanding, Ease::InBack}})
        .scale(bonus, {{0, 1}, {0.35f, 1.5f}, {0.5f, 1, Ease::OutBack}})
        .active(stars, {{0, false}, {0.35f, true}})
        .then("");
    return text;
}

Animator& addBestScoreBadge(Object& row) {
    Object& stars = addStarBurst(row, {}, 22, 220);
    Object& badge = row.child("NewBest", {.at = {-4, 2}, .active = false});
    tag(badge, "Tag", {.key = "Result/NewBest", .size = {160, 46}, .color = kCoral, .font = 24});
    // The animator sits on the row, because the badge starts inactive and has to be switched on by
    // the state. Shrinking from three times its size, the badge hits the paper at 0.18 s, when the
    // stars appear, and stays tilted by 6 degrees.
    auto& animator = row.add<Animator>();
    AnimationState& state = animator.state("BestScore").on("IsBestScore").then("");
    state.active(badge, {{0, true}})
        .scale(badge, {{0, 3}, {0.18f, 0.9f, Ease::InQuad}, {0.3f, 1, Ease::OutBack}})
        .rotate(badge, {{0, -20}, {0.18f, 6}})
        .active(stars, {{0, false}, {0.18f, true}});
    return animator;
}

// Medals count from 1 and the bonuses from 0, so medal 2 reads clearBonus[1]; anything below 1
// would read before the start. The first has a fixed text and no score. The last shows the higher
// of its own score and the rank bonus: 5000 against 8000 gives 8000, and a missing rank bonus
// counts as 0.
std::string medalCaption(int medal) {
    const clear_bonusRecord& bonuses = MasterClearBonus::record();
    if (medal == 1) return textOf("Result/Medal1");
    int score = bonuses.clearBonus[medal - 1];
    if (medal == ResultController::kMedals) score = std::max(score, rankBonusScore().value_or(0));
    return textOf("Result/MedalScore", std::to_string(score));
}

Object& addMedal(Object& shelf, int medal) {
    // Medals stand 130 apart: 1 is at -195, 2 at -65, 3 at 65 and 4 at 195, which centres a row of
    // four. Another number of medals needs another offset. The captions, 126 wide, just fit that
    // step.
    const Vec2 at{static_cast<float>(medal) * 130 - 325, 16};
    picture(shelf, "Socket", "Icons/mcoin_empty", {.at = at, .size = uniform(88)});
    label(shelf, "Caption",
          {.text = medalCaption(medal), .at = {at.x, -50}, .size = {126, 0}, .font = 20, .color = kNavy});
    Object& coin =
        picture(shelf, fmt::format("Mcoin_{}", medal), "Icons/mcoin", {.at = at, .size = uniform(88)}).object();
    // Transparent but active, so the empty socket shows through. The Win state moves and stretches
    // the coin without touching its alpha, so starting that state is not enough to make it
    // visible.
    coin.tint.a = 0;
    // A child of the coin, so the seal rises and turns with it.
    Object& got = coin.child("get", {.at = {32, -26}, .active = false});
    label(panel(got, "Seal", {.size = uniform(40), .color = kCoral, .radius = kRound, .outline = 3}), "Text",
          {.key = "Result/Got", .font = 20, .color = kWhite});
    Object& stars = addStarBurst(shelf, at, 14, 120);
    // The width goes through 0 at the start and again at 0.2 s while the height stays up, which
    // looks like a coin spinning on its edge. Meanwhile it rises by 56, from 16 to 72, and bounces
    // back into the socket by 0.7 s.
    coin.add<Animator>()
        .state("Win")
        .on("IsPlay")
        .active(stars, {{0, true}})
        .moveY(coin, {{0, at.y}, {0.2f, at.y + 56, Ease::OutQuad}, {0.7f, at.y, Ease::OutBounce}})
        .stretch(coin, {{0, {0, 1.6f}},
                        {0.1f, {1.6f, 1.6f}},
                        {0.2f, {0, 1.5f}},
                        {0.3f, {1.4f, 1.4f}},
                        {0.6f, {1, 1}, Ease::OutQuad}});
    return coin;
}

/// Gives the button to the ending, which the result controller handles.
Button& addButtons(Object& slip, PuzzleSystemManager& manager, ResultController::Setup& parts) {
    // With neither of the two large buttons there, these words show.
    label(slip, "Thanks", {.key = "Main/Clear/Words", .at = {0, -258}, .font = 34, .color = kTeal});
    // Both large buttons take the same place and size, on top of the words above. At most one of
    // them should be active at a time.
    const auto onward = [&](const char* name, const char* key, const char* icon) -> Button& {
        return button(
            slip, name,
            {.label = key, .icon = icon, .at = {0, -258}, .size = {kInnerWidth, 92}, .color = kCoral, .font = 34});
    };
    Button& next = onward("NextStageButton", "Result/Next", "Icons/briefcase");
    next.onClick(manager, &PuzzleSystemManager::OnNextStage);
    Button& ending = onward("EndingButton", "Result/Ending", "Icons/movie");
    // The next stage is the default; both objects go into the setup so that the result controller
    // can change that. The click is tied by the caller, since the controller doesn't exist until
    // the setup is complete.
    ending.object().setActive(false);
    parts.NextStageButton = next.object();
    parts.EndingButton = ending.object();

    // Returns the button's signal, so each call below is followed by the target and the method to
    // tie to it. At 172 wide and 186 apart the three reach 272 either way, level with the large
    // button.
    const auto small = [&](const char* name, const char* key, const char* icon, float x, Color color) -> Signal<>& {
        return button(slip, name,
                      {.label = key, .icon = icon, .at = {x, -376}, .size = {172, 112}, .color = color, .font = 22})
            .onClick;
    };
    small("RetryButton", "Main/Retry", "Icons/retry", -186, kSky)(manager, &PuzzleSystemManager::OnRetry);
    small("HomeButton", "Main/Home", "Icons/home", 0, kSun)(manager, &PuzzleSystemManager::OnHome);
    small("ShareButton", "Result/Share", "Icons/share", 186, kSky)(manager, TweetButoonControler::OnClickTweet);
    return ending;
}

// No advert pays money yet, so only a developer gets the button.
void addAdvertReward(Object& root, Object& slip, PuzzleSystemManager& manager, ResultController::Setup& parts) {
    // The two objects at the same spot take opposite values of this flag, so exactly one shows at
    // first. Both are built regardless, because the setup holds a reference to each.
    const bool offered = settings().flag("developer");
    Object& offer = slip.child("VideoAds", {.at = {250, 460}, .active = offered});
    roundButton(offer, "VideoAdsButton", {.icon = "Icons/video"})
        .onClick(manager, &PuzzleSystemManager::OnVideoAdsReward);
    tag(offer, "Balloon", {.key = "Result/Ads/Balloon", .at = {0, 50}, .size = {110, 34}, .color = kPaper, .font = 18});
    parts.videoAds = offer;
    parts.videoAdsOff =
        picture(slip, "VideoAdsOff", "Icons/money_bag", {.at = {250, 460}, .size = uniform(64), .active = !offered})
            .object();

    Object& holder = root.child("VideoAdsDialog");
    // It must not close itself: the Close state of the holder's animator hides it, after the
    // button has gone through the DialogController.
    const Notice reward =
        notice(holder, "Reward",
               {.text = textOf("Result/Ads/Reward", std::to_string(Common::VIDEO_ADS_GIVING_GAME_MONEY)),
                .height = 320,
                .closesItself = false});
    auto& animator = holder.add<Animator>();
    animator.state("Open").on("IsOpen").active(reward.root, {{0, true}});
    animator.state("Close").on("IsClose").active(reward.root, {{0, false}});
    // Has to be set before the next line, which reaches the controller through the manager's
    // field.
    manager.videoAdsDialog = holder.add<DialogController>();
    reward.close.onClick(*manager.videoAdsDialog, &DialogController::OnClose);
}

/// What the play came to, and its unit. An event gives it the room of the medals.
std::pair<Text&, Text&> addOutcome(Object& slip) {
    // Either branch gives the same pair, a value and its unit, so the caller can hand them on
    // without asking for the mode again.
    if (!gameState().EventMode) {
        Object& row = addRow(slip, "Pay", "Result/Pay", 178);
        Object& figures = row.child("Figures");
        // It must not give away the end of the count-up.
        figures.add<Animator>().state("Reveal").alpha(figures, {{1, 0}, {1.15f, 1}});
        return {addValue(figures, "ResultScore", {}, 228),
                label(figures, "Unit", {.key = "Result/Yen", .at = {248, -3}})};
    }
    picture(slip, "Banner", Picture(currentEvent().Banner), {.at = {0, 24}});
    Object& record = well(slip, "Record", {0, -118}, {kInnerWidth, 140});
    label(record, "Label", {.key = "Result/Record", .at = {0, 44}, .font = 22, .color = kNavy});
    // The unit has no text yet; it reaches ResultView as ResurtMoneyMark.
    return {label(record, "ResultScore",
                  {.at = {-40, -20}, .size = {430, 84}, .font = 38, .color = kCoral, .align = side::right}),
            label(record, "Unit", {.at = {226, -24}, .size = {84, 0}, .align = side::left})};
}

Object& addPromotionCover(Object& canvas) {
    Object& cover = shade(canvas, "BlackPanel", 1);
    cover.setActive(false);
    // The cover stays clear until 0.4 s before the end of the controller's wait and is black
    // exactly at its end. Were the wait 3 s, it would darken from 2.6 to 3. Taking the time from
    // the controller keeps the two in step.
    constexpr float kEnd = ResultController::kPromotionSeconds;
    cover.add<Animator>().state("Darken").alpha(cover, {{kEnd - 0.4f, 0}, {kEnd, 1}});
    return cover;
}

} // namespace

// PuzzleSystemManager must already be among the controllers, as it is dereferenced at once. The
// helpers each fill some fields of the one setup, and the result controller is made only when the
// last of them is set; buttons that need it are tied after that.
void addResultPanel(const PlayParts& play) {
    const bool event = gameState().EventMode;
    PuzzleSystemManager& manager = *play.controllers.get<PuzzleSystemManager>();
    Object& root = shade(play.canvas, "ResultPanel");
    root.setActive(false);
    addConfettiRain(root, 12);
    Object& slip = panel(root, "Slip", {.size = {596, 930}, .radius = 28, .lip = 6});
    tag(slip, "Title",
        {.key = event ? "Result/EventTitle" : "Result/Title", .at = {0, 465}, .size = {360, 60}, .font = 30});
    root.add<Animator>().state("In").on("IsPlay").moveY(slip, {{0, -900}, {0.35f, 20, Ease::OutBack}});

    TextCountUpEffectView& countUp = addScoreBox(slip);
    const auto [outcome, unit] = addOutcome(slip);
    // Outside an event the rows stand 56 apart, at 178, 122, 66 and 10. An event has no pay row,
    // so the bonus moves up to 150 to share out the space.
    Object& bonusRow = addRow(slip, "Bonus", "Result/Bonus", event ? 150 : kBonusRowY);
    Object& bestRow = addRow(slip, "Best", "Result/Best", 66);
    // Holds both the earned coins and the medals, so one switch hides them in an event, where the
    // record takes their room. They are still built, as the controllers expect every reference.
    Object& coins = slip.child("Coins", {.active = !event});
    Object& coinRow = addRow(coins, "Earned", "Result/Mcoin", 10);
    Object& shelf = well(coins, "Medals", {0, -114}, {kInnerWidth, 156});

    ResultController::Setup parts{.resultPanel = root};
    // The length of parts.Mcoin sets how many medals are made, and the loop writes each into its
    // slot by reference. The number starts at 1, as addMedal and medalCaption expect, so slot 0
    // holds medal 1.
    for (int medal = 1; Ref<Object> & coin : parts.Mcoin) coin = addMedal(shelf, medal++);
    Button& ending = addButtons(slip, manager, parts);
    addAdvertReward(root, slip, manager, parts);
    Text& flyingBonus = addFlyingBonus(slip);
    play.controllers.add<ResultScoreController>(outcome);
    // The view gets the flying text and the animator on that same object, so addFlyingBonus must
    // have run first.
    play.controllers.add<ResultView>(
        {.countUp = countUp,
         .bonusScoreValueText = addValue(bonusRow, "Value", "0"),
         .additionalBonusScoreValueText = flyingBonus,
         .additionalBonusScoreValueTextAnimator = flyingBonus.object().get<Animator>(),
         .BestScoreObj = bestRow,
         .bestScoreValueText = addValue(bestRow, "Value", {}),
         .bestScoreAnimation = addBestScoreBadge(bestRow),
         .McoinValueText = addValue(coinRow, "Value", "0"),
         .ResurtMoneyMark = unit,
         .NextStagePop = notice(root, "NextStagePop", {.key = "Result/NextStage", .height = 320, .width = 590}).root});
    // On the canvas and not in the result panel, so that it can cover the whole of it. The
    // promotion panel is added afterwards and so comes on top of the black.
    parts.blackPanel = addPromotionCover(play.canvas);
    const PromotionPanel promotion = addPromotionPanel(play);
    parts.rankUpPanel = promotion.root;
    auto& result = play.controllers.add<ResultController>(parts);
    ending.onClick(result, &ResultController::OnEndingButton);
    // The flag comes with the panel, so the button's target always agrees with what
    // addPromotionPanel decided. To the ending it uses the same method as the slip's own ending
    // button.
    if (promotion.toEnding) {
        promotion.onward.onClick(result, &ResultController::OnEndingButton);
    } else {
        promotion.onward.onClick(manager, &PuzzleSystemManager::OnHome);
    }
}

} // namespace morvex::stage
