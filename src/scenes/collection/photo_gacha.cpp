// The photo gacha's window, the machines at work, and the reveal.

#include "collection/gacha/photo_gacha.hpp"

#include "engine/animation/animator.hpp"
#include "engine/draw/particles.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/text/text.hpp"
#include "scenes/collection/collection_layouts.hpp"
#include "scenes/collection/pieces.hpp"

namespace morvex {
namespace {

using Gacha = GachaPanellController;

// Holds everything in which the two machines differ. The name goes into object names and into the
// title's text key, and the trigger must be the same string in the animator and in the
// controller's machine entry, which is why both read it from here.
struct MachineLook {
    Gacha_Type type;
    std::string name;
    const char* picture;
    const char* trigger;
    Color color;
    float x;
};

struct Stall {
    Button& button;
    Text& about;
};

Stall addStall(Object& body, const MachineLook& look) {
    Object& stall = kit::well(body, look.name + "Stall", {look.x, -2}, {278, 610});
    Object& machine = kit::picture(stall, "Machine", look.picture, {.at = {0, 116}, .size = {264, 352}}).object();
    // Rises by 6 and sinks back within 1.8 seconds. The first and last keys are equal, so the loop
    // shows no jump.
    machine.add<Animator>().state("Sway").loop().moveY(
        machine, {{0, 116}, {0.9f, 122, Ease::InOutSine}, {1.8f, 116, Ease::InOutSine}});
    Button& button = kit::button(stall, look.name + "GachaButton",
                                 {.label = "Shasindas/Draw",
                                  .icon = "Icons/mcoin",
                                  .at = {0, -248},
                                  .size = {246, 84},
                                  .color = look.color,
                                  .font = 30});
    // Made without a text: the caller words it for the normal machine, and hands the event
    // machine's to the controller as eventText.
    return {button, kit::label(stall, "About", {.at = {0, -132}, .size = {262, 124}, .font = 21})};
}

/// Returns its button that draws.
Button& addConfirmation(Object& root, const MachineLook& look, Gacha::Machine& machine) {
    const kit::Popup popup =
        kit::popup(root, look.name + "GachaPanel",
                   {.title = "Shasindas/" + look.name + "/Title", .height = 640, .color = look.color});
    machine.GachaPanel = popup.root;
    kit::label(popup.body, "Text", {.key = "Shasindas/Confirm", .at = {0, 232}, .size = {490, 0}, .font = 28});
    machine.priceText = addCoinRow(popup.body, "Price", "Collection/Price", 152);

    Object& odds = kit::well(popup.body, "Odds", {0, 14}, {460, 180});
    kit::label(odds, "Heading", {.key = "Shasindas/Odds", .at = {0, 58}});
    for (int rarity = 1; rarity <= kRarities; ++rarity) {
        // Runs from the rarest on the left at -176 to the commonest on the right at 176. The
        // columns are 88 apart, as wide as the badges, while oddsTexts is still indexed by rarity
        // minus one.
        Object& column =
            odds.child("Rarity" + std::to_string(rarity), {.at = {88.f * static_cast<float>(3 - rarity), 0}});
        kit::picture(column, "Badge", rarityFrame("Badge", rarity), {.size = {88, 50}});
        machine.oddsTexts[rarity - 1] = kit::label(column, "Percent", {.at = {0, -50}});
    }
    kit::label(popup.body, "Bonus",
               {.key = "Shasindas/BonusRule", .at = {0, -132}, .size = {490, 70}, .font = 21, .color = kit::kNavy});
    addWayOut(popup, "Collection/Cancel", {-120, -244});
    return kit::button(popup.body, "YesButton", {.label = "Shasindas/Draw", .at = {120, -244}, .size = {210, 76}});
}

/// The coin goes in, the booth counts down and flashes, and the print flies at the player.
Animator& addEffect(Object& stage, const MachineLook& look) {
    Object& effect = addWallpaper(stage, look.name + "Effect", lerp(look.color, kit::kNavy, 0.45f));
    Object& rays = kit::sunburst(effect, "Rays").object();
    // The pivot at the bottom keeps the booth standing on its spot while the squash below changes
    // its height.
    Object& booth = kit::picture(effect, "Machine", look.picture, {.at = {0, -290}, .pivot = side::bottom}).object();
    booth.size = {360, 480};
    Object& coin = kit::picture(booth, "Coin", "Icons/mcoin").object();
    Text& count = kit::label(effect, "Countdown", {.at = {0, 400}, .font = 72, .color = kit::kWhite, .outline = 7});
    Object& print = kit::panel(effect, "Print", {.size = {300, 390}, .color = kit::kWhite, .radius = 14, .outline = 8});
    kit::label(kit::panel(print, "Blank", {.at = {0, 24}, .size = {250, 290}, .color = kit::kNavy, .radius = 6}),
               "Mark", {.text = "?", .font = 140, .color = kit::kSun});
    Object& flash = addWhiteout(effect);

    auto& animator = effect.add<Animator>();
    // The resting state hides everything but the booth, so nothing of an earlier run is left over
    // when the effect is shown again. The booth's scale of 1.2 equals the first squash key, so
    // play starts without a jump.
    animator.state("Idle")
        .scale(booth, {{0, 1.2f}})
        .alpha(rays, {{0, 0}})
        .alpha(coin, {{0, 0}})
        .alpha(count.object(), {{0, 0}})
        .alpha(print, {{0, 0}})
        .alpha(flash, {{0, 0}});

    // The end comes from the controller's constant, so that the picture and the controller's
    // timing agree. The print's last keys run from 2.5 to kEnd, so the constant must be greater
    // than 2.5 to keep them in order.
    constexpr float kShutter = 1.9f, kEnd = Gacha::kEffectSeconds;
    Keyframes<Vec2> squash{{0, {1.2f, 1.2f}}};
    Keyframes<float> pop;
    AnimationState& play = animator.state("Play").on(look.trigger);
    for (const auto& [time, key] : {std::pair{0.55f, "3"}, {0.95f, "2"}, {1.35f, "1"}, {1.75f, "Cheese"}}) {
        // The words are looked up now, while the effect is built, and kept by value in the
        // handler. The label is captured by reference and belongs to the same effect.
        play.at(time, count, [&count, words = textOf(std::string("Shasindas/Count/") + key)] { count.setText(words); });
        // For "3" the scale is 1 at 0.54, jumps to 1.7 at 0.55 and settles to 1 by 0.75. Without
        // the key just before, it would creep up slowly through the whole gap since the last word.
        pop.insert(pop.end(), {{time - 0.01f, 1}, {time, 1.7f}, {time + 0.2f, 1, Ease::OutBack}});
        // The booth widens to 1.3 and sinks to 1.1 with each word, then recovers within 0.3
        // seconds. The words are 0.4 apart, so one squash ends before the next begins and the keys
        // stay in order.
        squash.insert(squash.end(),
                      {{time, {1.2f, 1.2f}}, {time + 0.08f, {1.3f, 1.1f}}, {time + 0.3f, {1.2f, 1.2f}, Ease::OutBack}});
    }
    // The coin is gone at 0.5, just before the first word. The shutter sound and flash come at
    // 1.9, and the print slides out at 2.1 while the flash dies down. In the last quarter second
    // the screen turns white, which is where the reveal takes over.
    play.at(0, effect, [] { playVoice(345, 350); })
        .alpha(coin, {{0, 1}, {0.4f, 1}, {0.5f, 0}})
        .move(coin, {{0, {-200, 240}}, {0.45f, {-88, -94}, Ease::InQuad}})
        .scale(coin, {{0, 1.3f}, {0.45f, 0.35f}})
        .alpha(rays, {{0.4f, 0}, {kShutter, 0.6f}})
        .rotate(rays, {{0, 0}, {kEnd, -140, Ease::InQuad}})
        .stretch(booth, squash)
        .scale(count.object(), pop)
        .alpha(count.object(), {{0.54f, 0}, {0.56f, 1}, {2.5f, 1}, {2.7f, 0}})
        .at(kShutter, effect, Sound::PlaySE_GachaPhotoGet)
        .alpha(flash, {{kShutter, 0}, {kShutter + 0.04f, 0.9f}, {kShutter + 0.3f, 0}, {kEnd - 0.25f, 0}, {kEnd, 1}})
        .alpha(print, {{2.1f, 0}, {2.15f, 1}})
        .moveY(print, {{2.1f, -214}, {2.5f, -250, Ease::OutQuad}, {kEnd, 110, Ease::OutCubic}})
        .scale(print, {{2.1f, 0.26f}, {2.5f, 0.3f}, {kEnd, 1.35f, Ease::InQuad}})
        .rotate(print, {{2.5f, 0}, {kEnd, 360, Ease::OutQuad}});
    return animator;
}

/// The rarer the photo, the more there is going on behind it.
Object& addGlory(Object& parent, int rarity) {
    // All five stand at the card's place and start inactive, so the controller has just to switch
    // on the one that fits the photo.
    Object& glory = parent.child("Glory" + std::to_string(rarity), {.at = {0, 130}, .active = false});
    Sunburst& rays = kit::sunburst(glory, "Rays");
    // The rays grow from an alpha of 0.4 at rarity 1 to 1.0 at rarity 5, so a sixth rarity would
    // go past full opacity.
    rays.color = gloryColor(rarity).withAlpha(0.25f + 0.15f * static_cast<float>(rarity));
    glory.add<Animator>().state("Turn").loop().rotate(rays.object(), {{0, 0}, {30, -360}});
    // Gives 45, 90 and 135 pieces of confetti for rarities 3, 4 and 5. The lower two get rays
    // alone.
    if (rarity >= 3) addConfettiBurst(glory, 45 * (rarity - 2));
    if (rarity >= kRaritySR) {
        glory.child("Sparkles", {.size = {620, 760}})
            .add<Particles>({.picture = "Effects/Spark",
                             .colors = {kit::kWhite, gloryColor(rarity)},
                             .rate = rarity == kRaritySSR ? 36.f : 14.f,
                             .life = {0.6f, 1.2f},
                             .size = {30, 76},
                             .growth = 0.2f});
    }
    return glory;
}

// Passes the parts for the controller's setup together with the button that can be bound only
// after the controller exists.
struct RevealLayout {
    Gacha::Reveal parts;
    Button& keep;
};

RevealLayout addReveal(Object& root) {
    Object& panel = addWallpaper(root, "PhotoPanel", kit::kNavy);
    panel.setActive(false);
    Gacha::Reveal reveal{.PhotoPanel = panel};
    for (int rarity = 1; rarity <= kRarities; ++rarity) reveal.glories[rarity - 1] = addGlory(panel, rarity);

    // Shares its centre with the glories, so the light stays behind the card. Both positions must
    // be moved together.
    Object& holder = panel.child("Card", {.at = {0, 130}});
    Object& words = panel.child("Words");
    Object& effect = kit::panel(words, "Effect", {.at = {0, -262}, .size = {540, 150}, .lip = 6});
    // The card's description is placed under the words and not under the holder, so it appears
    // with them and does not grow with the card.
    reveal.card = addPhotoCard(holder, kit::label(effect, "Text", {.at = {0, -4}, .size = {500, 116}, .font = 26}));
    kit::tag(effect, "Heading", {.key = "Shasindas/Effect", .at = {0, 82}, .size = {240, 42}, .font = 21});
    reveal.firstCopyMark = kit::picture(holder, "New", "Icons/new", {.at = {184, 238}}).object();
    reveal.bonusNote =
        kit::tag(words, "Bonus", {.key = "Shasindas/Bonus", .at = {0, 496}, .size = {560, 60}, .color = kit::kSun})
            .object()
            .parent();
    Button& keep =
        kit::button(words, "CloseButton", {.label = "Shasindas/Keep", .at = {0, -408}, .size = {340, 84}, .font = 28});

    // Relies on addPhotoCard having set FrameRarity, since the reference is followed right away to
    // animate the badge.
    Object& badge = reveal.card.FrameRarity->object();
    Object& flash = addWhiteout(panel);
    // Begins in white, where the effect ended. The words, and with them the button that keeps the
    // photo, are inactive for the first 0.6 seconds, so the reveal cannot be tapped away before
    // the badge has landed.
    panel.add<Animator>()
        .state("Appear")
        .alpha(flash, {{0, 1}, {0.35f, 0}})
        .scale(holder, {{0, 1.3f}, {0.45f, 1, Ease::OutBack}})
        .alpha(badge, {{0.35f, 0}, {0.45f, 1}})
        .scale(badge, {{0.35f, 3.5f}, {0.65f, 1.3f, Ease::OutBounce}})
        .scale(*reveal.firstCopyMark, {{0.6f, 0}, {0.85f, 1, Ease::OutBack}})
        .active(words, {{0, false}, {0.6f, true}})
        .alpha(words, {{0.6f, 0}, {0.8f, 1}});
    return {reveal, keep};
}

struct FolderFull {
    Object& root;
    Button& extend;
    Button& sale;
};

// Offers two ways to make room besides closing. Both buttons are returned, because their handlers
// belong to the controller that is added later.
FolderFull addFolderFull(Object& root) {
    const kit::Popup popup = kit::popup(root, "FolderMaxPanel", {.title = "Shasindas/Full/Title", .height = 540});
    kit::label(popup.body, "Text", {.key = "Shasindas/Full", .at = {0, 160}, .size = {490, 120}});
    Button& extend =
        kit::button(popup.body, "ExtendButton",
                    {.label = "Collection/Extention/Title", .icon = "Icons/folder", .at = {0, 36}, .size = {440, 78}});
    Button& sale =
        kit::button(popup.body, "SaleButton",
                    {.label = "Collection/Menu/Sale", .icon = "Icons/mcoin", .at = {0, -56}, .size = {440, 78}});
    addWayOut(popup, "Common/Close", {0, -190});
    return {popup.root, extend, sale};
}

} // namespace

// Gathers all parts in one setup, adds the controller and then binds the buttons. A part put in
// after the controller has been added would not be in the setup it was given.
void addPhotoGacha(Object& canvas) {
    const MachineLook normal{Gacha_Type::Normal, "Normal", "Gacha/Machine", "OnGachaEffectClick", kit::kTeal, -144};
    const MachineLook event{Gacha_Type::Event,    "Event", "Gacha/MachineEvent", "OnGachaEffectEventClick",
                            Color::hex(0x9a7be0), 144};

    const auto window = kit::window(canvas, "GachaPanel", {.title = "Home/Gacha", .height = 820});
    kit::label(window.body, "Lead", {.key = "Shasindas/Lead", .at = {0, 340}, .size = {560, 0}, .font = 23});
    addFolderCount(window.body, {-170, -354});
    addCoinCounter(window.root, window.body, {206, -354});
    const Stall normalStall = addStall(window.body, normal);
    normalStall.about.setText(textOf("Shasindas/Normal/About"));
    const Stall eventStall = addStall(window.body, event);

    Gacha::Setup parts{.window = window.parts(), .eventButton = eventStall.button, .eventText = eventStall.about};
    // Index 0 is the normal machine and index 1 the event one. The loop below finds the same
    // entries through the value of Gacha_Type, so the enum must keep these numbers or a machine
    // would get the other's effect.
    Button& drawNormal = addConfirmation(window.root, normal, parts.machines[0]);
    Button& drawEvent = addConfirmation(window.root, event, parts.machines[1]);
    // Starts with the wording for too few coins. The controller also gets the message itself, so
    // it can put another text there.
    const kit::Notice refusal = kit::notice(window.root, "GachaPop", {.key = "Shasindas/Pop/Not_Coin"});
    parts.GachaPop = refusal.root;
    parts.GachaPopText = refusal.message;
    const FolderFull folderFull = addFolderFull(window.root);
    parts.FolderMaxPanel_Gacha = folderFull.root;

    // A common stage for both effects that starts inactive. The controller receives it along with
    // the animator and trigger of each machine.
    parts.BackPanelGacha = window.root.child("BackPanelGacha", {.active = false});
    for (const MachineLook& look : {normal, event}) {
        Gacha::Machine& machine = parts.machines[static_cast<int>(look.type)];
        machine.GachaEffect = addEffect(*parts.BackPanelGacha, look);
        machine.trigger = look.trigger;
    }
    const RevealLayout reveal = addReveal(window.root);
    parts.reveal = reveal.parts;

    auto& gacha = window.root.add<Gacha>(parts);
    // Ties each stall and its confirmation to the same type. The first button asks through
    // OnGachaButton, and just the confirmation calls OnGachaStart. The type is captured by value,
    // as the loop's variables end with the round.
    for (const auto& [stall, confirm, type] :
         {std::tuple{normalStall, &drawNormal, normal.type}, std::tuple{eventStall, &drawEvent, event.type}}) {
        stall.button.onClick(gacha, [&gacha, type] { gacha.OnGachaButton(type); });
        confirm->onClick(gacha, [&gacha, type] { gacha.OnGachaStart(type); });
    }
    reveal.keep.onClick(gacha, &Gacha::OnFadeOutPhotoPanel);
    folderFull.extend.onClick(gacha, &Gacha::OnExtendFolder);
    folderFull.sale.onClick(gacha, &Gacha::OnSellPhotos);
    window.close.onClick(gacha, &Gacha::OnFadeOut);
}

} // namespace morvex
