/*
 * Builds the game's house adverts from one table of products: a full-screen video and a banner
 * along the bottom edge. The video gets one animated spot for each product, all handed to
 * HouseVideo together with a progress bar and a close button. The banner puts its slides on a
 * single looping timeline, one after another. Both run on real time, so game time doesn't hold
 * them up.
 */
#include "scenes/backend/adverts.hpp"

#include "backend/adverts/adverts.hpp"
#include "engine/animation/animator.hpp"
#include "scenes/kit/kit.hpp"

namespace morvex {
namespace {

using namespace kit;

struct Product {
    std::string name;
    const char* icon;
    Color color;

    // Gives the text key of a line: for "Coffee" and "Hook" it is "Advert/Coffee/Hook". A new
    // product therefore needs texts for "Hook", "Name" and "Slogan".
    std::string key(const char* line) const { return "Advert/" + name + "/" + line; }
};

// Both the video spots and the banner slides are made from this table, in this order. A row added
// here lengthens the banner's round by one slide.
const Product kProducts[] = {{"Coffee", "Icons/coffee", Color::hex(0xffa552)},
                             {"Clock", "Icons/clock", Color::hex(0x5ab4ff)},
                             {"Door", "Icons/door", kTeal}};

Object& addSpot(Object& screen, const Product& product) {
    Object& spot = backdrop(screen, product.name, product.color);
    Object& rays = sunburst(spot, "Rays", {.at = {0, 90}}).object();
    rays.tint.a = 0.5f;
    Object& hook =
        label(spot, "Hook",
              {.key = product.key("Hook"), .at = {0, 370}, .size = {600, 0}, .font = 44, .color = kWhite, .outline = 5})
            .object();
    Object& item = panel(spot, "Item", {.at = {70, 110}, .size = uniform(290), .radius = kRound, .outline = 6});
    picture(item, "Icon", product.icon, {.size = uniform(190)});
    Object& heroine = picture(spot, "Heroine", "Images/Character/Mood/Chara_3_joy", {.at = {0, -10}}).object();
    Object& card = panel(spot, "Card", {.at = {0, -290}, .size = {570, 190}, .radius = 28, .lip = 8});
    label(card, "Name", {.key = product.key("Name"), .at = {0, 38}, .size = {530, 0}, .font = 44, .color = kCoral});
    label(card, "Slogan", {.key = product.key("Slogan"), .at = {0, -32}, .size = {530, 0}, .font = 26});

    // The parts arrive in turn: the hook at 0 s, the item at 0.7 s, the heroine at 1.1 s and the
    // card at 1.7 s. By 2 s everything stands in place, and only the rays go on turning until
    // HouseVideo::kSeconds.
    spot.add<Animator>({.realTime = true})
        .state("Play")
        .rotate(rays, {{0, 0}, {HouseVideo::kSeconds, -60}})
        .scale(hook, {{0, 0.5f}, {0.3f, 1, Ease::OutBack}})
        .scale(item, {{0.7f, 0}, {1.5f, 1, Ease::OutElastic}})
        .moveX(heroine, {{1.1f, -500}, {1.5f, -180, Ease::OutBack}})
        .scale(card, {{1.7f, 0}, {2, 1, Ease::OutBack}});
    return spot;
}

Object& addBannerSlide(Object& banner, const Product& product) {
    Object& slide = banner.child(product.name);
    picture(slide, "Icon", product.icon, {.at = {-208, -2}, .size = uniform(54)});
    label(slide, "Name",
          {.key = product.key("Name"), .at = {66, 13}, .size = {460, 0}, .font = 23, .align = side::left});
    label(slide, "Slogan",
          {.key = product.key("Slogan"),
           .at = {66, -18},
           .size = {460, 0},
           .font = 17,
           .color = kNavy,
           .align = side::left});
    return slide;
}

} // namespace

VideoAdController& addVideoAdvert(Object& scene) {
    Object& root = canvas(scene, "AdvertCanvas", kAdvertOrder);
    // Starts hidden, with the spots, the progress bar and the close button inside it, so they
    // appear and vanish together.
    Object& screen = root.child("Video", {.size = kScreenSize, .active = false});
    screen.add<TouchBlocker>();
    HouseVideo::Setup parts{.screen = screen};
    for (const Product& product : kProducts) parts.spots.emplace_back(addSpot(screen, product));
    tag(screen, "Mark", {.key = "Advert/Mark", .at = {-250, 512}, .size = {100, 46}, .color = kPaper, .font = 22});
    label(screen, "Note", {.key = "Advert/Note", .at = {0, -440}, .font = 20, .color = kWhite, .outline = 3});
    parts.progress = gauge(screen, "Progress", {.at = {0, -500}, .size = {570, 22}, .color = kSun});

    // Sits on the root rather than on the hidden screen, and must exist before the close button
    // and VideoAdController can be tied to it.
    auto& video = root.add<HouseVideo>(parts);
    roundButton(screen, "CloseButton",
                {.icon = "Icons/close", .at = {266, 512}, .color = kCoral, .sound = kSeId_CloseWindow})
        .onClick(video, &HouseVideo::close);
    return root.add<VideoAdController>(video);
}

void addBanner(Object& scene) {
    Object& root = canvas(scene, "BannerCanvas", kBannerOrder);
    Object& banner =
        root.child("Banner", {.size = {kScreenSize.x, kBannerHeight}, .anchor = side::bottom, .pivot = side::bottom});
    banner.add<Box>({.color = kMist});
    banner.add<TouchBlocker>();
    label(panel(banner, "Mark", {.at = {-282, 0}, .size = {56, 32}, .color = kNavy, .radius = 8, .outline = 0}), "Text",
          {.key = "Advert/Mark", .font = 17, .color = kWhite});

    constexpr float kSlideSeconds = 12;
    AnimationState& round = banner.add<Animator>({.realTime = true}).state("Round").loop();
    // Each slide takes over where the last one ended. Three products give 0 to 12, 12 to 24 and 24
    // to 36 seconds, so a round lasts 36 seconds.
    for (float from = 0; const Product& product : kProducts) {
        Object& slide = addBannerSlide(banner, product);
        const float until = from + kSlideSeconds;
        // The key at -1 keeps a slide hidden from the start of the round until its turn. The
        // second slide shows from 12 to 24 and fades in until 12.3 and out from 23.7.
        round.active(slide, {{-1, false}, {from, true}, {until, false}})
            .alpha(slide, {{from, 0}, {from + 0.3f, 1}, {until - 0.3f, 1}, {until, 0}});
        from = until;
    }
    // The banner is tied to these scenes by name, so a renamed scene has to be changed here too.
    root.add<BannerAdController>({.banner = banner, .scenes = {"Home", "Main", "Shop", "Mission", "Gacha"}});
}

} // namespace morvex
