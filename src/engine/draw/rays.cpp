#include "engine/draw/rays.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace morvex {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kFadeSteps = 1024;
// A ray's edge this close to lying along a row crosses it so far off that it is left out of that row.
constexpr float kLeastSlope = 1e-3f;

using Fade = std::array<float, kFadeSteps + 1>;

/// The opacity by the squared distance from the middle, the edge being at 1: no root is taken per pixel.
Fade fadeBySquaredDistance(std::span<const float> stops) {
    Fade fade{};
    if (stops.empty()) return fade;
    const auto spans = static_cast<float>(stops.size() - 1);
    for (int step = 0; step <= kFadeSteps; ++step) {
        const float along = std::sqrt(static_cast<float>(step) / kFadeSteps) * spans;
        const auto first = std::min(static_cast<std::size_t>(along), stops.size() - 1);
        const std::size_t next = std::min(first + 1, stops.size() - 1);
        fade[step] = std::lerp(stops[first], stops[next], along - static_cast<float>(first));
    }
    return fade;
}

/// The same, made once for the stops last asked for: a sunburst keeps its stops from frame to frame.
const Fade& keptFade(std::span<const float> stops) {
    thread_local std::vector<float> keptStops;
    thread_local Fade kept = fadeBySquaredDistance({});
    if (!std::ranges::equal(keptStops, stops)) {
        keptStops.assign(stops.begin(), stops.end());
        kept = fadeBySquaredDistance(stops);
    }
    return kept;
}

/// One side of a ray, where it crosses the rows on one side of the middle.
struct Edge {
    /// Across per pixel down from the middle.
    float slope;
    /// How fast the distance from the edge grows per pixel along a row.
    float sharpness;
};

/// The rays' edges and an eye on which parts of the plane are inside them, in the target's pixels.
class Geometry {
public:
    Geometry(const Rays& rays, const Transform& disc)
        : toDisc_(disc.inverse()), middle_(disc.origin), count_(rays.count) {
        for (int ray = 0; ray < rays.count; ++ray) {
            for (const int side : {-1, 1}) {
                const Vec2 along = disc.direction(rays.edge(ray, side));
                if (std::abs(along.y) < kLeastSlope * along.length()) continue;
                const Edge edge{along.x / along.y, std::abs(along.y) / along.length()};
                (along.y > 0 ? below_ : above_).push_back(edge);
                leastSharpness_ = std::min(leastSharpness_, edge.sharpness);
            }
        }
        // From left to right along a row: below the middle the slope grows with x, above it shrinks.
        std::ranges::sort(below_, {}, &Edge::slope);
        std::ranges::sort(above_, std::greater{}, &Edge::slope);
    }

    Vec2 middle() const { return middle_; }
    const Transform& toDisc() const { return toDisc_; }
    /// The edges that a row this far below the middle crosses, from left to right.
    const std::vector<Edge>& crossing(float below) const { return below > 0 ? below_ : above_; }
    /// How far to the left of a row's pixels an edge may cross and still shade them.
    float reach() const { return 0.5f / leastSharpness_ + 1; }

    bool inside(Vec2 pixel) const {
        const Vec2 towards = toDisc_.direction(pixel - middle_);
        const float period = kTurn / static_cast<float>(count_);
        return std::abs(std::remainder(std::atan2(towards.x, towards.y), period)) <= period / 4;
    }

private:
    Transform toDisc_;
    Vec2 middle_;
    int count_;
    std::vector<Edge> below_;
    std::vector<Edge> above_;
    float leastSharpness_ = 1;
};

/// Adds what a ray's stretch of a row, between crossings at `from` and `to`, covers of each pixel from `first` to
/// before `last`. An open end is left at an infinite distance.
void coverStretch(std::span<float> cover, int first, const Edge* from, float fromX, const Edge* to, float toX) {
    const auto side = [](const Edge* edge, float distance) {
        return edge ? std::clamp(0.5f + distance * edge->sharpness, 0.f, 1.f) : 1.f;
    };
    const int last = first + static_cast<int>(cover.size());
    const int begin = from ? std::max(first, static_cast<int>(std::floor(fromX - 0.5f / from->sharpness))) : first;
    const int end = to ? std::min(last, static_cast<int>(std::ceil(toX + 0.5f / to->sharpness)) + 1) : last;
    // Between the edges' soft bands every pixel is wholly covered.
    const int solidBegin =
        from ? std::clamp(static_cast<int>(std::ceil(fromX + 0.5f / from->sharpness - 0.5f)), begin, end) : begin;
    const int solidEnd =
        to ? std::clamp(static_cast<int>(std::floor(toX - 0.5f / to->sharpness - 0.5f)) + 1, solidBegin, end) : end;
    const auto soft = [&](int x) {
        const float centre = static_cast<float>(x) + 0.5f;
        cover[static_cast<std::size_t>(x - first)] += side(from, centre - fromX) * side(to, toX - centre);
    };
    for (int x = begin; x < solidBegin; ++x) soft(x);
    for (int x = solidBegin; x < solidEnd; ++x) cover[static_cast<std::size_t>(x - first)] += 1;
    for (int x = solidEnd; x < end; ++x) soft(x);
}

/// The pixels of one row from `first` that the rays cover, each from 0 to 1.
void coverRow(const Geometry& geometry, float centreY, int first, std::span<float> cover) {
    const float below = centreY - geometry.middle().y;
    const float startX = static_cast<float>(first) - geometry.reach();
    bool inside = geometry.inside({startX, centreY});
    const Edge* open = nullptr;
    float openX = startX;
    for (const Edge& edge : geometry.crossing(below)) {
        const float x = geometry.middle().x + below * edge.slope;
        if (x <= startX) continue;
        if (inside) coverStretch(cover, first, open, openX, &edge, x);
        inside = !inside, open = &edge, openX = x;
    }
    if (inside) coverStretch(cover, first, open, openX, nullptr, 0);
}

/// The stretch of a row, from `box`'s left, that lies inside the disc: nothing if it misses.
std::pair<int, int> insideDisc(const Transform& toDisc, Vec2 rowStart, const Rect& box) {
    // Along the row the point in the disc moves by `step` a pixel: solve |start + t step| = 1.
    const Vec2 start = toDisc * rowStart;
    const Vec2 step = toDisc.direction({1, 0});
    const float a = step.x * step.x + step.y * step.y;
    const float b = start.x * step.x + start.y * step.y;
    const float c = start.x * start.x + start.y * start.y - 1;
    const float discriminant = b * b - a * c;
    if (a <= 0 || discriminant <= 0) return {0, 0};
    const float root = std::sqrt(discriminant);
    const int width = static_cast<int>(box.size().x);
    return {std::clamp(static_cast<int>(std::floor((-b - root) / a)), 0, width),
            std::clamp(static_cast<int>(std::ceil((-b + root) / a)) + 1, 0, width)};
}

} // namespace

Vec2 Rays::edge(int ray, int side) const {
    const float angle =
        kTurn * (static_cast<float>(ray) + 0.25f * static_cast<float>(side)) / static_cast<float>(count);
    return {std::sin(angle), std::cos(angle)};
}

void coverRays(const Rays& rays, const Transform& disc, const Rect& box, std::span<std::uint8_t> mask, int stride) {
    if (rays.count <= 0 || std::abs(disc.determinant()) < 1e-6f) return;
    const Geometry geometry(rays, disc);
    const Fade& fade = keptFade(rays.fade);
    const Vec2 step = geometry.toDisc().direction({1, 0});
    std::vector<float> cover;
    for (int row = 0; row < static_cast<int>(box.size().y); ++row) {
        const Vec2 rowStart = box.min + Vec2{0.5f, static_cast<float>(row) + 0.5f};
        const auto [begin, end] = insideDisc(geometry.toDisc(), rowStart, box);
        if (begin >= end) continue;
        cover.assign(static_cast<std::size_t>(end - begin), 0);
        coverRow(geometry, rowStart.y, static_cast<int>(box.min.x) + begin, cover);

        Vec2 point = geometry.toDisc() * (rowStart + Vec2{static_cast<float>(begin), 0});
        std::uint8_t* out = mask.data() + std::ptrdiff_t{row} * stride + begin;
        for (const float share : cover) {
            const float squared = point.x * point.x + point.y * point.y;
            const auto index = static_cast<std::size_t>(std::min(static_cast<int>(squared * kFadeSteps), kFadeSteps));
            *out++ = static_cast<std::uint8_t>(std::min(share, 1.f) * fade[index] * 255 + 0.5f);
            point += step;
        }
    }
}

} // namespace morvex
