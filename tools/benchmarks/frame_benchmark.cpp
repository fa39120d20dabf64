// A frame of "Main" with 40 blocks in motion, set against the same work done by the libraries alone: without drawing,
// against Box2D stepping the same bodies; drawn, against SDL's own renderer drawing the same pictures.
//
// Every second of play the blocks are dropped again from a loose grid, with a push to the side, so that they keep
// falling, rolling and knocking into one another. The bare runs start from the same moment of the same play.

#include "benchmark_game.hpp"
#include "engine/core/scenes.hpp"
#include "engine/draw/bitmap.hpp"
#include "engine/draw/painter.hpp"
#include "engine/draw/screen.hpp"
#include "engine/draw/sdl.hpp"
#include "engine/physics/physics.hpp"
#include "falling_field.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <unordered_map>
#include <variant>

namespace morvex {
namespace {

/// Runs one frame an iteration, and drops the blocks again, untimed, after each second.
template <class Frame>
void fallingFrames(benchmark::State& state, FallingField& field, Frame frame) {
    // Counts timed frames: with 600 iterations and 60 frames to a drop, the blocks go back after
    // frames 60, 120 and so on, ten times in all.
    int count = 0;
    for (auto _ : state) {
        frame();
        if (++count % kFramesPerDrop != 0) continue;
        state.PauseTiming();
        field.drop();
        state.ResumeTiming();
    }
    // Checked once at the end: with a block gone or the play over, the frames would have had less
    // to do and the time would mean little.
    if (!field.intact()) state.SkipWithError("a block was lost, or the play ended");
}

void mainFrame(benchmark::State& state) {
    FallingField field;
    fallingFrames(state, field, [&] { field.game().frames(1); });
}

void mainFrameDrawn(benchmark::State& state) {
    FallingField field;
    Screen screen;
    fallingFrames(state, field, [&] {
        field.game().frames(1);
        // Marks the drawn pixels as used, so that the compiler can't drop the work that made them.
        benchmark::DoNotOptimize(screen.draw().row(0));
    });
}

/// The bodies of a Box2D world, to be made again in a world of their own with the same settings.
class WorldCopy {
public:
    // Reads everything by value, so the copy doesn't need the world afterwards. It takes bodies
    // and fixtures only; contacts are left for the new world to find in its first step.
    explicit WorldCopy(const b2World& world)
        : gravity_(world.GetGravity()), sleeping_(world.GetAllowSleeping()), warmStarting_(world.GetWarmStarting()),
          continuous_(world.GetContinuousPhysics()), subStepping_(world.GetSubStepping()) {
        for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) bodies_.push_back(copyOf(*body));
    }

    // Can be called repeatedly: each call gives a separate world in the state that was copied.
    std::unique_ptr<b2World> make() const {
        auto world = std::make_unique<b2World>(gravity_);
        world->SetAllowSleeping(sleeping_);
        world->SetWarmStarting(warmStarting_);
        world->SetContinuousPhysics(continuous_);
        world->SetSubStepping(subStepping_);
        for (const BodyCopy& copy : bodies_) {
            b2Body* body = world->CreateBody(&copy.definition);
            for (const FixtureCopy& fixture : copy.fixtures) {
                // The shape pointer is set here and not in copyOf, because a stored pointer would
                // dangle once the copies are moved into bodies_. Box2D clones the shape in
                // CreateFixture, so it need only last through that call.
                b2FixtureDef definition = fixture.definition;
                definition.shape =
                    std::visit([](const auto& shape) -> const b2Shape* { return &shape; }, fixture.shape);
                body->CreateFixture(&definition);
            }
            // Must follow the fixtures: CreateFixture works the mass out anew from the densities,
            // which would overwrite the values copied from the original body.
            body->SetMassData(&copy.mass);
        }
        return world;
    }

    int bodies() const { return static_cast<int>(bodies_.size()); }

private:
    struct FixtureCopy {
        // Held by value, since the original shape belongs to its fixture and goes with it.
        std::variant<b2CircleShape, b2PolygonShape> shape;
        b2FixtureDef definition;
    };
    struct BodyCopy {
        b2BodyDef definition;
        b2MassData mass;
        std::vector<FixtureCopy> fixtures;
    };

    static BodyCopy copyOf(const b2Body& body) {
        BodyCopy copy;
        b2BodyDef& definition = copy.definition;
        definition.type = body.GetType();
        definition.position = body.GetPosition();
        definition.angle = body.GetAngle();
        definition.linearVelocity = body.GetLinearVelocity();
        definition.angularVelocity = body.GetAngularVelocity();
        definition.linearDamping = body.GetLinearDamping();
        definition.angularDamping = body.GetAngularDamping();
        definition.allowSleep = body.IsSleepingAllowed();
        definition.awake = body.IsAwake();
        definition.fixedRotation = body.IsFixedRotation();
        definition.bullet = body.IsBullet();
        definition.enabled = body.IsEnabled();
        definition.gravityScale = body.GetGravityScale();
        body.GetMassData(&copy.mass);
        for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            FixtureCopy& made = copy.fixtures.emplace_back();
            // GetShape returns the base class, so the type tag decides which cast is valid.
            if (fixture->GetType() == b2Shape::e_circle) {
                made.shape = *static_cast<const b2CircleShape*>(fixture->GetShape());
            } else if (fixture->GetType() == b2Shape::e_polygon) {
                made.shape = *static_cast<const b2PolygonShape*>(fixture->GetShape());
            } else {
                throw std::logic_error("the engine makes only circles and polygons");
            }
            made.definition.friction = fixture->GetFriction();
            made.definition.restitution = fixture->GetRestitution();
            made.definition.restitutionThreshold = fixture->GetRestitutionThreshold();
            made.definition.density = fixture->GetDensity();
            made.definition.isSensor = fixture->IsSensor();
            made.definition.filter = fixture->GetFilterData();
        }
        return copy;
    }

    b2Vec2 gravity_;
    bool sleeping_;
    bool warmStarting_;
    bool continuous_;
    bool subStepping_;
    std::vector<BodyCopy> bodies_;
};

void bareBox2dStep(benchmark::State& state) {
    // The field, and the game with it, ends when the lambda returns, so the timed loop has nothing
    // but Box2D at work.
    const WorldCopy copy = [] {
        const FallingField field;
        return WorldCopy(physics::box2dWorld());
    }();
    auto world = copy.make();
    int count = 0;
    for (auto _ : state) {
        world->Step(static_cast<float>(kPhysicsStep), kVelocityIterations, kPositionIterations);
        // Counts physics steps, not frames: kStepsPerDrop is the number of steps that fills 60
        // frames, so this world starts over at the same pace of game time as the field.
        if (++count % kStepsPerDrop != 0) continue;
        state.PauseTiming();
        // A fresh world, not bodies moved back, so no contacts or impulses carry over from the
        // stretch before.
        world = copy.make();
        state.ResumeTiming();
    }
    state.counters["bodies"] = copy.bodies();
}

/// SDL's software renderer over a surface of the screen's size and format, told to draw what the engine's painter
/// drew: the same pictures, as textures made once, at the same places, sizes, turns, tints and clips.
class BareCanvas : public PaintWatcher {
public:
    // One texture copy with its geometry worked out beforehand, so that replaying it costs little
    // beyond SDL's own work. The texture belongs to the canvas's textures_, so a recorded frame
    // must not be drawn after its canvas is gone.
    struct Copy {
        SDL_Texture* texture;
        bool opaque;
        SDL_Rect source;
        SDL_FRect target;
        double degrees;
        SDL_RendererFlip flip;
        SDL_Color color;
        SDL_Rect clip;
    };
    // Three corners in a row make one triangle; there is no index list.
    struct Triangles {
        std::vector<SDL_Vertex> corners;
        SDL_Rect clip;
    };
    struct Fill {
        SDL_Color color;
        SDL_Rect area;
    };
    using Frame = std::vector<std::variant<Copy, Triangles, Fill>>;

    BareCanvas()
        : surface_(
              orThrow(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kScreenSize.x),
                                                     static_cast<int>(kScreenSize.y), 32, SDL_PIXELFORMAT_ARGB8888),
                      "no surface")),
          renderer_(orThrow(SDL_CreateSoftwareRenderer(surface_.get()), "no renderer")) {}

    void picture(const Bitmap& source, const Rect& box, const Transform& map, Color color, const Rect& clip) override {
        frame_.push_back(copyOf(source, box, map, color, clip));
    }

    // The copies that cover the clip, each drawn as a picture.
    void tiles(const Bitmap& source, const Transform& map, Color color, const Rect& clip) override {
        // The clip is taken back into the bitmap's own space, where the tiles form an upright
        // grid.
        const Rect inTiles = map.inverse().bounds(clip);
        const Vec2 size = source.size();
        // Starts at the tile that holds the clip's near edge. With tiles 100 high and a clip from
        // 250 to 420, y runs over 2, 3 and 4: 4 * 100 is still below 420, and 5 * 100 is not.
        for (float y = std::floor(inTiles.min.y / size.y); y * size.y < inTiles.max.y; ++y) {
            for (float x = std::floor(inTiles.min.x / size.x); x * size.x < inTiles.max.x; ++x) {
                // The shift stands to the right of the map, so it moves the tile in bitmap space
                // before any scale or turn applies.
                picture(source, {{}, size}, map * Transform::of({x * size.x, y * size.y}), color, clip);
            }
        }
    }

    void triangles(std::span<const Vec2> corners, Color color, const Rect& clip) override {
        Triangles made{.clip = rectOf(clip)};
        for (const Vec2 corner : corners) made.corners.push_back({{corner.x, corner.y}, colorOf(color), {}});
        frame_.push_back(std::move(made));
    }

    void fill(Color color, const Rect& clip) override { frame_.push_back(Fill{colorOf(color), rectOf(clip)}); }

    // Leaves frame_ empty, so the next recording starts from nothing.
    Frame takeFrame() { return std::exchange(frame_, {}); }

    void draw(const Frame& frame) {
        SDL_Renderer* renderer = renderer_.get();
        // Sets the mode for fills and untextured triangles; textures carry a mode of their own.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        // Steps run in the order they were recorded, since later ones paint over earlier ones.
        for (const auto& step : frame) std::visit([&](const auto& part) { draw(part); }, step);
        // SDL may queue commands; the flush makes the drawing happen inside the timed call.
        SDL_RenderFlush(renderer);
    }

    const SDL_Surface& surface() const { return *surface_; }

private:
    using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

    // Cuts off fractions, of place and size separately: a span from 2.5 to 6 becomes start 2,
    // length 3.
    static SDL_Rect rectOf(const Rect& rect) {
        return {static_cast<int>(rect.min.x), static_cast<int>(rect.min.y), static_cast<int>(rect.size().x),
                static_cast<int>(rect.size().y)};
    }

    static SDL_Color colorOf(Color color) {
        const auto channel = [](float value) {
            // Clamped first, as a value beyond 1 would not fit a byte; 0.5 gives 127.5, which
            // rounds to 128.
            return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
        };
        return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }

    // The map takes the box's pixels to the target's: a scale along each axis, a turn, and perhaps a mirror.
    Copy copyOf(const Bitmap& source, const Rect& box, const Transform& map, Color color, const Rect& clip) {
        const Vec2 size = box.size();
        const Vec2 scale{map.xAxis.length(), map.yAxis.length()};
        // SDL turns a picture about the middle of its target, so the target is the unturned
        // rectangle around the mapped centre. A 100 by 50 box at scale 2 with its centre at (300,
        // 200) gets the target (200, 150), 200 by 100.
        const Vec2 centre = map * (size / 2);
        const Vec2 shown = size * scale;
        // A negative determinant means a mirror. The angle is read from the x axis, which leaves
        // the mirror to the y axis: a vertical flip.
        return {.texture = textureOf(source),
                .opaque = source.isOpaque(),
                .source = rectOf(box),
                .target = {centre.x - shown.x / 2, centre.y - shown.y / 2, shown.x, shown.y},
                .degrees = std::atan2(map.xAxis.y, map.xAxis.x) / kRadiansPerDegree,
                .flip = map.determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE,
                .color = colorOf(color),
                .clip = rectOf(clip)};
    }

    // Made once for each picture, whatever bitmap holds it, with the colours taken out of their alpha as SDL wants.
    SDL_Texture* textureOf(const Bitmap& bitmap) {
        // Views the whole bitmap as one run of bytes, which needs four bytes a pixel and rows
        // without gaps between them.
        const std::string_view pixels(reinterpret_cast<const char*>(bitmap.row(0)),
                                      std::size_t{4} * bitmap.width() * bitmap.height());
        // The width is mixed in because the bytes alone don't tell the shape: a 2 by 8 and a 4 by
        // 4 picture of one colour hold the same 16 pixels.
        const std::size_t key = std::hash<std::string_view>()(pixels) ^ static_cast<std::size_t>(bitmap.width()) << 48;
        // A new key gets an empty entry, filled below through this reference. Pointers handed out
        // stay good as the map grows, since the textures themselves don't move.
        Texture& texture = textures_[key];
        if (texture) return texture.get();
        const Surface straight(
            orThrow(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width(), bitmap.height(), 32, SDL_PIXELFORMAT_ARGB8888),
                    "no surface"));
        for (int y = 0; y < bitmap.height(); ++y) {
            // Rows are found by pitch, as SDL may pad them beyond the width.
            auto* out = reinterpret_cast<std::uint32_t*>(static_cast<char*>(straight->pixels) + y * straight->pitch);
            for (int x = 0; x < bitmap.width(); ++x) out[x] = unpremultiplied(bitmap.row(y)[x]);
        }
        // The texture takes its own copy of the pixels, so the surface can go at the end of this
        // call.
        texture.reset(orThrow(SDL_CreateTextureFromSurface(renderer_.get(), straight.get()), "no texture"));
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture.get();
    }

    static std::uint32_t unpremultiplied(std::uint32_t pixel) {
        const std::uint32_t alpha = pixel >> 24;
        // Alpha 0 would divide by zero below, and at 255 the channels already have their full
        // values.
        if (alpha == 0 || alpha == 255) return pixel;
        const auto channel = [&](int shift) {
            // Divides by alpha with rounding: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
            // The cap keeps a channel greater than its alpha within a byte.
            return std::min(255u, ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha);
        };
        return alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
    }

    void draw(const Copy& copy) {
        SDL_Renderer* renderer = renderer_.get();
        SDL_RenderSetClipRect(renderer, &copy.clip);
        // Tint, alpha and blend mode are state of the texture, which several copies may share, so
        // they are set anew before each one.
        SDL_SetTextureColorMod(copy.texture, copy.color.r, copy.color.g, copy.color.b);
        SDL_SetTextureAlphaMod(copy.texture, copy.color.a);
        // A picture without transparency under a full tint replaces what lies below, so blending
        // would be wasted work; a tint alpha of 254 already needs it.
        const bool covers = copy.opaque && copy.color.a == 255;
        SDL_SetTextureBlendMode(copy.texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Less than a hundredth of a degree counts as upright, so rounding in the angle doesn't
        // send plain copies down the rotating path.
        if (std::abs(copy.degrees) < 0.01 && copy.flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(renderer, copy.texture, &copy.source, &copy.target);
        } else {
            SDL_RenderCopyExF(renderer, copy.texture, &copy.source, &copy.target, copy.degrees, nullptr, copy.flip);
        }
    }

    void draw(const Triangles& triangles) {
        SDL_RenderSetClipRect(renderer_.get(), &triangles.clip);
        SDL_RenderGeometry(renderer_.get(), nullptr, triangles.corners.data(),
                           static_cast<int>(triangles.corners.size()), nullptr, 0);
    }

    void draw(const Fill& fill) {
        // The clip of the step before would still be in force; the area is itself the clip, so
        // none is needed.
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_SetRenderDrawColor(renderer_.get(), fill.color.r, fill.color.g, fill.color.b, fill.color.a);
        SDL_RenderFillRect(renderer_.get(), &fill.area);
    }

    // Members are destroyed in reverse, so the order counts: textures go before their renderer,
    // and the renderer before the surface it draws on.
    Surface surface_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::unordered_map<std::size_t, Texture> textures_;
    Frame frame_;
};

void bareSdlDraw(benchmark::State& state) {
    BareCanvas canvas;
    // Recorded before the timing: 60 frames, the stretch between two drops, kept as lists of
    // drawing steps.
    std::vector<BareCanvas::Frame> frames;
    {
        // The inner scope ends the game and its screen before the loop, while the canvas lives on
        // with the textures that the frames point to.
        FallingField field;
        Screen screen;
        for (int frame = 0; frame < kFramesPerDrop; ++frame) {
            field.game().frames(1);
            // The screen draws as usual and reports its painting to the canvas, which only records
            // it here.
            screen.draw(&canvas);
            frames.push_back(canvas.takeFrame());
        }
    }
    std::size_t next = 0;
    for (auto _ : state) {
        canvas.draw(frames[next]);
        // Wraps around, so 600 iterations replay the 60 recorded frames ten times.
        next = (next + 1) % frames.size();
        benchmark::DoNotOptimize(canvas.surface().pixels);
    }
    // The number of steps in the first recorded frame, as a sample; other frames may differ.
    state.counters["drawings"] = static_cast<double>(frames.front().size());
}

// The counts are fixed so that all four cover ten drops: 600 frames, or the physics steps that
// fill them. The time told for bareBox2dStep is for one step, so it must be scaled by the steps in
// a frame before it is set against mainFrame.
BENCHMARK(mainFrame)->Iterations(kFramesPerDrop* kDrops)->Unit(benchmark::kMillisecond);
BENCHMARK(bareBox2dStep)->Iterations(kStepsPerDrop* kDrops)->Unit(benchmark::kMillisecond);
BENCHMARK(mainFrameDrawn)->Iterations(kFramesPerDrop* kDrops)->Unit(benchmark::kMillisecond);
BENCHMARK(bareSdlDraw)->Iterations(kFramesPerDrop* kDrops)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace morvex
