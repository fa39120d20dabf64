/*
 * Lays out objects, draws them with a Screen of its own, and compares pixels with colours worked
 * out by hand. Screen points have their origin in the middle and y upwards, while a bitmap counts
 * its rows from the top, so each reading converts between the two. Since `at` draws anew each
 * time, a change to an object shows in the next reading without a frame being stepped. Frames are
 * stepped where a scene load, a text, a wipe or a destruction needs them.
 */
#include "engine/draw/canvas.hpp"
#include "engine/draw/paragraph.hpp"
#include "engine/draw/screen.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/files/files.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/screen_wipe.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "support/engine_test.hpp"
#include "support/hostile_server.hpp"

#include <SDL_image.h>
#include <fmt/format.h>

#include <array>
#include <ranges>

namespace morvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kWhite = 0xffffff, kBlack = 0;

class Drawing : public EngineTest {
protected:
    /// The colour on the screen, drawn anew, at a screen point.
    std::uint32_t at(Vec2 point) {
        // The y is turned over before the middle is added: a point above the middle has a smaller
        // row. The mask drops the alpha, so colours compare as plain RGB.
        const Vec2 pixel = Vec2{point.x, -point.y} + kScreenSize / 2;
        return screen.draw().row(static_cast<int>(pixel.y))[static_cast<int>(pixel.x)] & kWhite;
    }

    /// 100 pixels square, by way of a PNG file.
    Picture square(std::uint32_t left, std::uint32_t right) {
        Bitmap bitmap(100, 100);
        Painter(bitmap).fill({{-50, -50}, {0, 50}}, Color::hex(left));
        Painter(bitmap).fill({{0, -50}, {50, 50}}, Color::hex(right));
        bitmap.savePng(profile.path() / "square.png");
        // The bytes are read now and kept in the closure, because the next call writes over the
        // same file and a picture is decoded only once it is needed.
        return {"square", [bytes = readFile(profile.path() / "square.png")] { return bytes; }};
    }

    Object& root(std::string name, Placement placement = {}) { return scenes().active().child(name, placement); }
    Object& canvas(int order = 0) { return root("Canvas").add<Canvas>({.order = order}).object(); }

    Screen screen;
};

TEST_F(Drawing, OrdersTheWorldByLayerAndOrderBetweenTheCanvases) {
    root("Camera").add<Camera>();
    const auto sprite = [&](std::uint32_t rgb, Sorting sorting) -> Object& {
        return root("Sprite").add<Sprite>({.picture = square(rgb, rgb), .sorting = sorting}).object();
    };
    Object& over = canvas().add<Box>().object();
    // Each turn of the loop finds the front object showing, then hides it to uncover the next. The
    // objects are also made front first, so drawing them simply in order of creation would put the
    // last one on top.
    const std::vector<std::pair<Object*, std::uint32_t>> frontToBack{
        {&over, kWhite},
        {&sprite(kRed, {"Foreground", -5}), kRed},
        {&sprite(kGreen, {"Default", 1}), kGreen},
        {&sprite(kBlue, {}), kBlue},
        {&canvas(-1).add<Box>({.color = Color::hex(0x123456)}).object(), 0x123456}};
    for (const auto& [object, rgb] : frontToBack) {
        EXPECT_EQ(at({}), rgb);
        object->setActive(false);
    }
    EXPECT_EQ(at({}), kBlack);
}

TEST_F(Drawing, SeesTheWorldThroughTheCameraThatIsActive) {
    Camera& flat = root("Flat").add<Camera>();
    Camera& close = root("Close", {.active = false}).add<Camera>({.fieldOfView = kWholeFieldOfView});
    root("Sprite", {.at = {2, 1}}).add<Sprite>({.picture = square(kRed, kBlue)});
    // The sprite covers 100 points each way around {200, 100}, so the first point is in its left
    // half and the second just beyond its right edge.
    EXPECT_EQ(at({160, 140}), kRed);
    EXPECT_EQ(at({260, 100}), kBlack);
    EXPECT_LT(distance(close.worldToScreen({3, 5}), flat.worldToScreen({3, 5})), 0.5f);

    close.object().setActive(true);
    close.object().position = {2, 1};
    close.fieldOfView = 30;
    EXPECT_EQ(at({100, 0}), kBlue);
    // The narrower view enlarges the world: half a unit to the right of the camera, at {2, 1}, is
    // now 106 points from the middle.
    EXPECT_LT(distance(Camera::main()->screenToWorld({106, 0}), {2.5f, 1}), 0.01f);

    // The viewport ends at 55 percent of the width, between the two points read below: the middle
    // of the screen is at 50 percent.
    close.viewport = {{0, 0}, {0.55f, 1}};
    close.object().position = {1.2f, 1};
    EXPECT_EQ(at({0, 0}), kRed);
    EXPECT_EQ(at({60, 0}), kBlack) << "outside the viewport";
    close.object().setActive(false);
    // With the closer camera hidden again, the first one is back as the main one.
    EXPECT_EQ(Camera::main().get(), &flat);
}

TEST_F(Drawing, TurnsMirrorsTintsClipsAndFills) {
    Object& window = canvas().child("Window", {.size = {400, 60}});
    Object& object = window.child("Image");
    Image& image = object.add<Image>({.picture = square(kWhite, kBlue)});
    object.rotation = 90;
    // A quarter turn anticlockwise brings the right half, blue, to the top. The window is 60 high
    // and ends at 30, so the clip then cuts this point off.
    EXPECT_EQ(at({0, 40}), kBlue);
    window.add<Clip>();
    EXPECT_EQ(at({0, 40}), kBlack);

    object.rotation = 0;
    object.scale = {-1, 1};
    window.tint = {1, 0, 1, 0.5f};
    // Mirrored, the white left half lies on the right. White times the window's magenta at half
    // strength over black gives 0x80 in red and blue.
    EXPECT_EQ(at({20, 0}), 0x800080u);

    window.tint = {};
    object.scale = {1, 1};
    object.size = {400, 100};
    image.fillAmount = 0.25f;
    // A quarter of 400 reaches from -200 to -100, so these two points lie on either side of where
    // the filling ends.
    EXPECT_EQ(at({-105, 0}), kWhite);
    EXPECT_EQ(at({-95, 0}), kBlack);
}

TEST_F(Drawing, ScrollsATextureAndWrapsIt) {
    auto& texture = canvas().add<ScrollingTexture>({.picture = square(kRed, kBlue), .tile = {100, 100}});
    EXPECT_EQ(at({-210, 0}), kRed);
    // The three whole tiles change nothing, and the half tile left over puts blue where red was.
    texture.offset = {3.5f, 0};
    EXPECT_EQ(at({-210, 0}), kBlue);
}

TEST_F(Drawing, PoursATintThroughAWhitePicture) {
    Object& shape = canvas().child("Shape", {.size = uniform(100)});
    shape.add<Image>({.picture = square(kWhite, kWhite), .color = {0, 1, 1, 0.5f}});
    shape.rotation = 30;
    EXPECT_EQ(at({}), 0x008080u);
    // The square's sides are 50 from its middle. Turned by 30 degrees, this point is 60 x cos 30,
    // about 52, along the normal of the upper side, just outside.
    EXPECT_EQ(at({0, 60}), kBlack);
}

TEST_F(Drawing, TintsAPictureInEachOfManyColoursAgain) {
    Image& image = canvas().child("Tinted", {.size = uniform(100)}).add<Image>({.picture = square(kWhite, kWhite)});
    const std::array colours{kRed,      kGreen,    kBlue,     0xffff00u, 0x00ffffu,
                             0xff00ffu, 0x800000u, 0x008000u, 0x000080u, 0x808000u};
    // The second round comes back to every colour after nine others, so a tinted copy kept from
    // before has to be the right one.
    for (int round = 0; round < 2; ++round) {
        for (const std::uint32_t rgb : colours) {
            image.color = Color::hex(rgb);
            EXPECT_EQ(at({}), rgb) << round;
        }
    }
}

TEST_F(Drawing, TurnsAndTintsATexture) {
    Object& turned = canvas().child("Turned", {.size = uniform(400)});
    // The tint leaves red as it is and halves blue, 255 to 0x80.
    turned.add<ScrollingTexture>({.picture = square(kRed, kBlue), .tile = {100, 100}, .color = {1, 0.5f, 0.5f}});
    turned.rotation = 90;
    // A quarter turn anticlockwise stands each tile's left half, red, under its right half, blue, halved by the tint.
    for (const float across : {-150.f, 10.f, 170.f}) {
        EXPECT_EQ(at({across, -175}), kRed) << across;
        EXPECT_EQ(at({across, -125}), 0x000080u) << across;
        EXPECT_EQ(at({across, 125}), kRed) << across;
        EXPECT_EQ(at({across, 175}), 0x000080u) << across;
    }
}

TEST_F(Drawing, KeepsATurnedTextureInsideItsRectangle) {
    Object& band = canvas().child("Band", {.size = {400, 100}});
    band.add<ScrollingTexture>({.picture = square(kWhite, kWhite), .tile = {100, 100}});
    band.rotation = 30;
    EXPECT_EQ(at({}), kWhite);
    EXPECT_EQ(at(Transform::of({}, 30) * Vec2{150, 40}), kWhite);
    // In the band's own directions, whose half height is 50, {0, 120} is 104 from its long axis
    // and {-150, 60} is 127.
    for (const Vec2 outside : {Vec2{0, 120}, {0, -120}, {-150, 60}}) EXPECT_EQ(at(outside), kBlack);
}

TEST_F(Drawing, LeavesNoFringeOrSeamInAWhiteBoxOnWhite) {
    Object& ground = canvas().add<Box>().object();
    Object& box = ground.child("Box", {.at = {0.5f, 0.25f}, .size = {201, 133}});
    box.add<Box>({.radius = 30});
    box.rotation = 20;
    const Bitmap& turned = screen.draw();
    // White on white must leave every pixel opaque white. An edge blended twice, or a gap between
    // the parts of the box, would show as a darker one. The two pointers span the whole bitmap in
    // one go, which needs its rows to lie end to end.
    EXPECT_TRUE(std::all_of(turned.row(0), turned.row(turned.height()), [](auto pixel) { return pixel == ~0u; }));

    ground.get<Box>()->color = Color::hex(kBlack);
    box.rotation = 0;
    box.scale = uniform(1.37f);
    box.tint.a = 0.5f;
    const std::uint32_t* middle = screen.draw().row(568) + 320;
    // Half-clear white over black is 0x80 all along the row. Parts of the box that overlapped
    // would be brighter, and a gap between them darker.
    EXPECT_TRUE(std::all_of(middle - 130, middle + 130, [](auto pixel) { return pixel == 0xff808080; }));
    // Scaled by 1.37 the box reaches about 137 to the left and 91 up, so the point is inside its
    // rectangle, and only the rounding leaves it black.
    EXPECT_EQ(at({-135, 89}), kBlack) << "the corner is round";
}

TEST_F(Drawing, DrawsATurnedBoxWithItsOutlineOnTheEdge) {
    Object& box = canvas().child("Box", {.size = {200, 100}});
    box.add<Box>({.color = Color::hex(kBlue), .outline = 10, .outlineColor = Color::hex(kRed)});
    box.rotation = 90;
    // Turned, the box reaches 100 up and down and 50 to each side. The outline takes the outermost
    // 10 inside that: 95 and 45 are red, and 105 is beyond it.
    for (const Vec2 edge : {Vec2{0, 95}, {0, -95}, {45, 0}, {-45, 0}}) EXPECT_EQ(at(edge), kRed) << edge.x << edge.y;
    EXPECT_EQ(at({0, 0}), kBlue);
    EXPECT_EQ(at({0, 105}), kBlack);
    box.rotation = 30;
    EXPECT_EQ(at({0, 0}), kBlue);
    EXPECT_EQ(at(Transform::of({}, 30) * Vec2{95, 0}), kRed);
}

TEST_F(Drawing, DrawsASunburstWhoseRaysTurnWithItsObjectAndFadeOutwards) {
    Object& rays = canvas().child("Rays", {.size = uniform(400)});
    rays.add<Sunburst>();
    // Draws once for each turn and hands back a reader of that frame, so that hundreds of points
    // cost one drawing. The reader holds the frame by reference, so use it before the screen is
    // drawn again.
    const auto turnedBy = [&](float turn) {
        rays.rotation = turn;
        return [&frame = screen.draw()](float degrees, float radius) {
            const Vec2 point = Transform::of({}, degrees) * Vec2{0, radius};
            const Vec2 pixel = Vec2{point.x, -point.y} + kScreenSize / 2;
            return static_cast<int>(frame.row(static_cast<int>(pixel.y))[static_cast<int>(pixel.x)] & 0xff);
        };
    };
    // Sixteen rays leave 22.5 degrees from one to the next, so half of that leads from the middle
    // of a ray to the middle of a gap.
    const float halfAPeriod = 360.f / 16 / 2;
    for (const float turn : {0.f, halfAPeriod}) {
        const auto level = turnedBy(turn);
        // The rays reach 200 out. At 50 they have 0.8 of 255, which is 204, and at 100 they have
        // 0.6 of it, which is 153.
        EXPECT_NEAR(level(turn, 50), 204, 3) << "a quarter of the way out, " << turn;
        EXPECT_NEAR(level(turn, 100), 153, 3) << "halfway out";
        EXPECT_EQ(level(turn + halfAPeriod, 100), 0) << "between two rays";
        EXPECT_EQ(level(turn, 205), 0) << "beyond the edge";
    }
    // Turned by any angle the edges stay smooth: around a circle half is lit, at 0.6 halfway out.
    for (const float turn : {0.f, 7.f, 13.5f}) {
        const auto level = turnedBy(turn);
        int sum = 0;
        for (int degrees = 0; degrees < 360; ++degrees) sum += level(static_cast<float>(degrees) + 0.5f, 100);
        EXPECT_NEAR(sum / 360.f, 153 / 2.f, 4) << turn;
    }
}

TEST_F(Drawing, DrawsATranslucentLineEvenlyWithRoundJoins) {
    canvas().add<Line>(
        {.width = 40, .color = Color{}.withAlpha(0.5f), .points = {{-100, 0}, {0, 0}, {0, 0}, {0, 100}}});
    // The points are on a stretch, in the corner where both stretches overlap, in the round join
    // and in the round end. All are equally bright, so nothing is painted twice. The repeated
    // point {0, 0} gives a stretch of no length, which must do no harm.
    for (const Vec2 point : {Vec2{-50, 0}, {-5, 5}, {10, -10}, {0, 115}}) EXPECT_EQ(at(point), 0x808080u);
    // About 25 from the corner, beyond the join's radius of 20, where a pointed join would still
    // reach.
    EXPECT_EQ(at({18, -18}), kBlack);
}

TEST_F(Drawing, DecodesPicturesOfEveryKindOfPixelPremultiplied) {
    // A red and a blue at half its strength, of each kind of pixel that a picture file may hold.
    const auto saved = [&](Uint32 format) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, SDL_BITSPERPIXEL(format), format);
        // The whole surface is filled with the half-clear blue first, and the red then replaces
        // its first pixel.
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 128));
        SDL_Rect first{0, 0, 1, 1};
        SDL_FillRect(surface, &first, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
        const auto file = profile.path() / "kind.png";
        IMG_SavePNG(surface, file.string().c_str());
        SDL_FreeSurface(surface);
        return *readFile(file);
    };
    // The same with a palette whose second colour is half clear, as drawing programs save few colours.
    constexpr std::string_view kIndexed(
        "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x01\x01\x03\0\0\0\xce\xec\xed\xc9\0\0\0\x06PLTE\xff\0\0\0\0"
        "\xff"
        "\x6c\xa1\xfd\x8e\0\0\0\x02tRNS\xff\x80\x08\x0f\xb3\x6a\0\0\0\x0aIDATx\x9c\x63\x70\0\0\0\x42\0\x41\x29\x37\xf4"
        "\xef\0\0\0\0IEND\xae\x42\x60\x82",
        99);
    // Without a palette's clear colours, where an indexed picture stays indexed when it is read.
    const auto indexedBmp = [&] {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
        const std::array colours{SDL_Color{255, 0, 0, 255}, SDL_Color{0, 0, 255, 255}};
        SDL_SetPaletteColors(surface->format->palette, colours.data(), 0, 2);
        // Only the second pixel is set: a new surface is all zeros, so the first one already has
        // index 0, the red.
        static_cast<Uint8*>(surface->pixels)[1] = 1;
        const auto file = profile.path() / "kind.bmp";
        SDL_SaveBMP(surface, file.string().c_str());
        SDL_FreeSurface(surface);
        return *readFile(file);
    };
    // Alpha 128 in the top byte, and blue multiplied by it: 255 becomes 128. The formats without
    // alpha keep the blue whole.
    const auto halfBlue = 128u * 0x01000000u + 128u;
    for (const auto& [kind, bytes, blue] : {std::tuple{"RGBA", saved(SDL_PIXELFORMAT_RGBA32), halfBlue},
                                            {"indexed", std::string(kIndexed), halfBlue},
                                            {"RGB", saved(SDL_PIXELFORMAT_RGB24), 0xff0000ffu},
                                            {"indexed BMP", indexedBmp(), 0xff0000ffu}}) {
        const auto bitmap = Bitmap::decode(bytes);
        ASSERT_TRUE(bitmap) << kind;
        EXPECT_EQ(bitmap->row(0)[0], 0xffff0000u) << kind;
        EXPECT_EQ(bitmap->row(0)[1], blue) << kind;
    }
}

TEST_F(Drawing, ReportsAMissingPictureAndLetsALoaderFailQuietly) {
    EXPECT_FALSE(Picture("No/Such"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("No/Such")));

    int loads = 0;
    // A picture with a loader of its own fails without a report, while one that is named and
    // missing is a problem.
    const Picture broken("broken", [&] { return ++loads, std::string("not a picture"); });
    canvas().add<Image>({.picture = broken});
    frames(2);
    EXPECT_EQ(loads, 0) << "nothing is decoded until it is drawn";
    EXPECT_EQ(at({}), kBlack);
    EXPECT_FALSE(broken.load());
    // Drawing has tried the loader once, and load() does not call it again: the failure is
    // remembered, and shared with the copy that the image holds.
    EXPECT_EQ(loads, 1);
    EXPECT_THROW(screen.draw().savePng(profile.path() / "no" / "folder.png"), std::runtime_error);
}

/// Shows a picture of its own choice once it starts, as home chooses its office.
class Chooser : public Component {
public:
    explicit Chooser(Image& image) : image_(image) {}
    void start() override { image_.picture = "Icons/star"; }

private:
    Image& image_;
};

TEST_F(Drawing, ALoadDecodesTheScenesPicturesAlsoThoseItsFirstRunsChoose) {
    Image* laidOut = nullptr;
    Image* chosen = nullptr;
    scenes().defineScene("Next", [&](Object& scene) {
        Object& canvas = scene.child("Canvas");
        canvas.add<Canvas>();
        laidOut = &canvas.child("LaidOut").add<Image>({.picture = "Icons/heart"});
        chosen = &canvas.child("Chosen").add<Image>();
        chosen->object().add<Chooser>(*chosen);
    });
    scenes().load("Next");
    // The frame carries out the load, the layout and the start of Chooser. Nothing here draws, so
    // the decoding cannot have come from a drawing.
    frames(1);
    ASSERT_EQ(scenes().activeName(), "Next");
    EXPECT_TRUE(laidOut->picture.isDecoded());
    EXPECT_TRUE(chosen->picture.isDecoded()) << "else the first frame would decode it, on the game's thread";
}

TEST_F(Drawing, AKeptScenesPicturesOutlastItUntilItsNextLoadButNotThoseItNoLongerHolds) {
    std::string hubShows = "Icons/heart";
    std::vector<std::string> loads;
    // The picture's name is passed by pointer and read at each layout, so the hub can show another
    // one on its next visit.
    const auto layOut = [&](bool keeps, const std::string* shows) {
        return [&loads, keeps, shows](Object& scene) {
            if (keeps) Picture::keepSceneForNextVisit();
            Object& canvas = scene.child("Canvas");
            canvas.add<Canvas>();
            const Image& image = canvas.child("Shown").add<Image>({.picture = *shows});
            // Asked during the layout, before the load decodes what the scene holds, so it tells
            // whether the picture was left from an earlier visit.
            loads.push_back(*shows + (image.picture.isDecoded() ? " found decoded" : " to decode"));
        };
    };
    const std::string awayShows = "Icons/star";
    scenes().defineScene("Hub", layOut(true, &hubShows));
    scenes().defineScene("Away", layOut(false, &awayShows));
    const auto visit = [&](const char* scene) {
        scenes().load(scene);
        frames(1);
    };
    for (const char* scene : {"Hub", "Away", "Hub", "Away"}) visit(scene);
    // The visit with the bell replaces what was kept for the hub. The heart was not part of that
    // visit, so on the next one it has to be decoded again.
    hubShows = "Icons/bell";
    for (const char* scene : {"Hub", "Away"}) visit(scene);
    hubShows = "Icons/heart";
    visit("Hub");
    EXPECT_THAT(loads, ElementsAre("Icons/heart to decode", "Icons/star to decode", "Icons/heart found decoded",
                                   "Icons/star to decode", "Icons/bell to decode", "Icons/star to decode",
                                   "Icons/heart to decode"));
}

/// A notice of `lines` lines of 311 bytes, each of which begins with its number in brackets.
std::string notice(int lines, int from = 0) {
    const std::string words = "本日午前四時から九時まで、サーバーの点検（typography upkeep）を行います。その間は"
                              "ランキングとお知らせをご覧いただけません。ご迷惑をおかけしますが、よろしくお願いしま"
                              "す。点検の後は新しいイベントが始まります";
    std::string text;
    // The number lets a line be found again in the wrapped text, and `from` gives an excerpt the
    // same numbers as the long text has there.
    for (int line = from; line < from + lines; ++line) text += fmt::format("【{:05d}】{}\n", line, words);
    return text;
}

/// What a screen shows inside a rectangle of it.
std::vector<std::uint32_t> pixelsIn(const Bitmap& frame, const Rect& area) {
    std::vector<std::uint32_t> pixels;
    // Rows are counted from the top, so the loop begins at the area's upper edge. Nothing is cut
    // to fit: the area has to lie within the frame.
    for (int y = static_cast<int>(kScreenSize.y / 2 - area.max.y); y < static_cast<int>(kScreenSize.y / 2 - area.min.y);
         ++y) {
        const std::uint32_t* row = frame.row(y) + static_cast<int>(area.min.x + kScreenSize.x / 2);
        pixels.insert(pixels.end(), row, row + static_cast<int>(area.size().x));
    }
    return pixels;
}

/// The first row of each of those lines in a text of 552 pixels' width.
std::vector<std::pair<int, std::size_t>> rowsOf(const std::string& text, const std::vector<int>& lines) {
    Paragraph paragraph(text, false);
    // The size and width are those of the text on the boards below. Otherwise the lines would wrap
    // elsewhere and the rows found would not be the rows on the screen.
    paragraph.set(22, TextStyle{}.lineHeight, 552);
    const std::vector<std::string> rows = paragraph.lines();
    std::vector<std::pair<int, std::size_t>> found;
    for (const int line : lines) {
        const auto row = std::ranges::find_if(
            rows, [&](const std::string& row) { return row.starts_with(fmt::format("【{:05d}】", line)); });
        // A line that is not found is left out, which the caller notices by the count.
        if (row != rows.end()) found.emplace_back(line, row - rows.begin());
    }
    return found;
}

TEST_F(Drawing, ALongTextInAScrollViewCostsTheLinesInViewAndShowsThemAsAShortOneWould) {
    // Two boards of the notice board's size, one above the other: the long text, and a few of its lines alone. At this
    // size the lines fall differently against every few rows of pixels, and the outline reaches beyond them.
    const auto board = [&](const char* name) -> std::pair<ScrollView&, Text&> {
        ScrollView& view = canvas().child(name, {.size = {552, 600}}).add<ScrollView>();
        return {view, view.content().add<Text>({.size = 22, .outline = 3, .align = side::topLeft, .grow = true})};
    };
    auto [longView, longText] = board("Long");
    auto [aloneView, aloneText] = board("Alone");
    const float pitch = std::round(22 * TextStyle{}.lineHeight);
    // All but the right edge, where the thumb stands as long as the text is.
    float scale = 1;
    const auto showing = [&](ScrollView& view) {
        // One board at a time is shown, so both are drawn in the same place and their pixels can
        // be compared one to one.
        longView.object().setActive(&view == &longView);
        aloneView.object().setActive(&view == &aloneView);
        view.object().scale = uniform(scale);
        frames(1);
        return pixelsIn(screen.draw(), {Vec2{-276, -300} * scale, Vec2{260, 300} * scale});
    };

    const auto compare = [&](int line, std::size_t row) {
        // The row times the height of a row brings that line to the top of the view, where the
        // excerpt has its first line.
        longView.scrollTo(static_cast<float>(row) * pitch);
        const std::vector<std::uint32_t> drawn = showing(longView);
        aloneText.setText(notice(30, line));
        const std::vector<std::uint32_t> alone = showing(aloneView);
        // The position of the first difference, which is the number of pixels when there is none,
        // so a failure tells where the pictures part.
        EXPECT_EQ(std::ranges::mismatch(drawn, alone).in1 - drawn.begin(), std::ssize(drawn))
            << "line " << line << " at " << scale;
        // Two empty views would also be equal, so the text has to have left its mark.
        EXPECT_GT(std::ranges::count_if(alone, [](std::uint32_t pixel) { return pixel != 0xff000000u; }), 5'000);
    };

    for (const int lines : {1'000, 6'000}) {
        std::string whole = notice(lines);
        std::vector<int> sampled;
        // With 1,000 lines this takes 0, 51, 102 and so on up to 969, and then 970. The last 30
        // lines are never a start, so an excerpt of 30 does not run past the end of the long text.
        for (int step = 0; step <= 20; ++step) sampled.push_back(std::min(lines - 30, lines * step / 20 + step));
        const auto rows = rowsOf(whole, sampled);
        ASSERT_EQ(rows.size(), sampled.size());

        // Measured from here, so the text itself and the paragraph that rowsOf laid out are not
        // counted as growth.
        const MemoryPeak peak;
        longText.setText(std::move(whole));
        scale = 1;
        for (const auto& [line, row] : rows) compare(line, row);
        if (!kFreedStaysResident) {
            // The limit is 24 MiB for both lengths, though one text is six times the other: the
            // cost may not grow with the text.
            EXPECT_LT(peak.grownBytes(), 24u << 20) << lines << " lines";
        }
        // Scaled, as a window that opens, the picture is filtered.
        scale = 0.75f;
        for (const auto& [line, row] : rows | std::views::take(5)) compare(line, row);
    }
}

TEST_F(Drawing, AnotherPlayersLongNameStaysInItsBox) {
    std::string name;
    while (name.size() < 30'000) name += "山田花子Yamada";
    // A ranking's row, the home's name plate and a row of the ranking of another game.
    const std::tuple<Vec2, int, Vec2> boxes[] = {
        {{226, 56}, 22, side::left}, {{344, 44}, 28, side::left}, {{280, 40}, 24, side::centre}};
    for (const auto& [size, font, align] : boxes) {
        Object& box = canvas().child("Name", {.at = {-40, 100}, .size = size});
        box.add<Text>({.text = name, .size = font, .align = align, .shrink = true, .typed = true});
        frames(1);
        const Bitmap& frame = screen.draw();
        // A letter's edge may blur a pixel beyond it, as any text's does.
        const Rect area = box.worldTransform().bounds(box.rect());
        const Rect inside{area.min - uniform(1), area.max + uniform(1)};
        int lit = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                // The reverse of the conversion in `at`: from a pixel's column and row to a point
                // around the middle.
                const Vec2 point{static_cast<float>(x) - kScreenSize.x / 2, kScreenSize.y / 2 - static_cast<float>(y)};
                const bool shows = (frame.row(y)[x] & kWhite) != kBlack;
                if (inside.contains(point))
                    lit += shows;
                else if (shows)
                    ADD_FAILURE() << "drawn at " << point.x << "," << point.y << " outside " << size.x;
            }
        }
        // A box without any text would pass the check outside it, so enough of the name must be
        // seen inside.
        EXPECT_GT(lit, 1'000) << size.x;
        // The frame after this completes the destruction, so the next box is drawn alone.
        box.destroy();
        frames(1);
    }
}

TEST_F(Drawing, WipesOnRealTimeAndSignalsEachEnd) {
    clocks().timeScale = 0;
    auto& wipe = canvas().add<ScreenWipe>({.colors = {Color::hex(kRed), Color::hex(kBlue)}});
    std::string log;
    wipe.onCovered(wipe, [&] { log += 'c'; });
    wipe.onUncovered(wipe, [&] { log += 'u'; });

    wipe.cover();
    seconds(0.2);
    // After 0.2 seconds the wipe has passed the upper left and not yet reached the lower right. It
    // moves although the time scale is 0.
    EXPECT_NE(at({-300, 500}), kBlack);
    EXPECT_EQ(at({300, -500}), kBlack);
    seconds(0.5);
    wipe.uncover();
    seconds(0.2);
    // Covering again cuts the uncovering short, so that one never signals its end: the log has two
    // 'c' and a single 'u'.
    wipe.cover();
    seconds(0.5);
    EXPECT_EQ(at({-319, 567}), kBlue);
    wipe.uncover();
    seconds(0.5);
    EXPECT_EQ(at({319, -567}), kBlack);
    EXPECT_EQ(log, "ccu");
}

} // namespace
} // namespace morvex
