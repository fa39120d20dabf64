/*
 * Holds the whole comic as one table, which script() builds on its first call and hands out as a
 * view. The order carries meaning: the players find a step by its position, and the last entry is
 * the one that ends the comic. A step states only what changes, so page, overlay, camera and a
 * running pan carry over from the steps before it. Whoever moves, adds or removes a step must
 * therefore check what the following ones inherit.
 */
#include "story/opening_script.hpp"

namespace morvex::opening {
namespace {

// Step 1-3 starts this pan from x 170, so the revised camera drifts 360 units left, about 360
// frames at a speed of 1, and then glides from y 20 to 40. In the first layout the same pan runs
// from 550 to 200 at one height. Both ends must lie left of the view they start from, because a
// pan can't drift to the right.
constexpr Pan kPan1{.end = {-190, 40}, .firstEnd = {200, 638}};
// Its beat sets no view, so it starts wherever the beat before left the camera, one second earlier
// in the revised player: x 155, or 560 in the first layout.
constexpr Pan kPan2{.end = {-190, -150}, .firstEnd = {200, 438}};
// The last beat of step 1-5-2 looks at this same end, so its glide and the drift agree on where
// the camera comes to rest.
constexpr Pan kPan3{.end = {-170, -360}, .firstEnd = {240, 150}};
constexpr Pan kPan4{.end = {-170, 120}, .firstEnd = {210, 665}};
constexpr Pan kPan5{.end = {-150, -100}, .firstEnd = {210, 470}};
// Step 4-1-3 stops this pan but looks at the same point, so a reader who taps early is still
// brought to the end of it.
constexpr Pan kPan6{.end = {-210, 260}, .firstEnd = {185, 970}};
// Several beats of steps 4-2-1 to 4-2-3 name this pan. Setting it again while the drift is under
// way changes nothing, and when the camera has already arrived it merely settles on the same point
// again.
constexpr Pan kPan7{.end = {-160, 30}, .firstEnd = {235, 640}};

// For a beat whose successor comes while the voice is still speaking. The successor can then take
// the time back: in step 2-1, fixed(2) is followed by {-1}, so after a voice of 5 seconds the
// revised player waits 2 and then 4, and the next line starts 1 second after the first has ended.
constexpr Delay fixed(float seconds) {
    return {.seconds = seconds, .plusVoice = false};
}

} // namespace

// The panels of content/pictures/sets/story.py are drawn where these views look.
std::span<const Step> script() {
    // A view in plain braces reads size, x, y, so {200, 170, 270} shows 400 units of height around
    // (170, 270). A plain {0.5f} as delay means half a second after the voice has ended. stopsPan
    // is needed where a step places the camera while an older pan may still run: without it, step
    // 1-4-1 would glide to y 20 and later be drawn to y 40 by the pan of step 1-3.
    static const std::vector<Step> steps{
        {.caption = "1-1", .beats = {{.voice = 444, .view = {200, 170, 270}, .firstView = {200, 575, 963}}}},
        {.caption = "1-2", .beats = {{.voice = 445, .view = {250, -130, 220}, .firstView = {250, 245, 922}}}},
        {.caption = "1-3",
         .beats = {{.voice = 446, .view = {250, 170, 20}, .firstView = {250, 550, 638}, .pan = kPan1, .then = {0.5f}},
                   {.voice = 447}}},
        {.caption = "1-4-1",
         .beats = {{.voice = 448, .view = {.x = -190, .y = 20}, .firstView = {.x = 200, .y = 638}}},
         .stopsPan = true},
        {.caption = "1-4-2", .beats = {{.voice = 449, .then = {0.5f}}, {.voice = 450}}},
        {.caption = "1-4-3",
         .beats = {{.voice = 451, .view = {.x = 155, .y = -150}, .firstView = {.x = 560, .y = 438}, .then = fixed(1)},
                   {.pan = kPan2},
                   {.voice = 452}}},
        {.caption = "1-5-1",
         .beats = {{.voice = 453, .view = {250, -190, -150}, .firstView = {250, 200, 438}, .then = {0.3f}},
                   {.voice = 454, .view = {250, -190, -150}, .firstView = {280, 550, 150}}},
         .stopsPan = true},
        {.caption = "1-5-2",
         .beats = {{.voice = 455, .view = {280, 170, -360}, .firstView = {280, 550, 150}, .then = {0.7f}},
                   {.voice = 456, .pan = kPan3, .then = {0.7f}},
                   {.voice = 457, .view = {.x = -170, .y = -360}, .firstView = {.x = 240, .y = 150}}}},
        {.caption = "2-1",
         .beats = {{.voice = 458, .view = kWholePage, .firstView = kWholePage, .then = fixed(2)},
                   {.view = {260, 180, 210}, .firstView = {300, 592, 855}, .then = {-1}},
                   {.voice = 459}},
         .page = 2,
         .stopsPan = true},
        {.caption = "2-2", .beats = {{.voice = 460, .view = {280, -120, 190}, .firstView = {300, 287, 855}}}},
        {.caption = "2-3",
         .beats = {{.voice = 461, .view = {250, 170, 120}, .firstView = {250, 560, 665}, .pan = kPan4}}},
        {.caption = "2-4-1",
         .beats = {{.voice = 462, .view = {.x = 150, .y = -100}, .firstView = {.x = 210, .y = 665}, .then = fixed(2)},
                   {.view = {.x = 150, .y = -100}, .firstView = {.x = 560, .y = 470}, .pan = kPan5, .then = {-1.5f}},
                   {.voice = 463}},
         .stopsPan = true},
        {.caption = "2-4-2",
         .beats = {{.voice = 464, .view = {.x = -150, .y = -100}, .firstView = {.x = 210, .y = 470}, .then = {0.5f}},
                   {.voice = 465}},
         .stopsPan = true},
        {.caption = "2-5",
         .beats = {{.voice = 466, .view = {.x = 190, .y = -355}, .firstView = {.x = 560, .y = 230}, .then = {0.5f}},
                   {.voice = 467}}},
        {.caption = "2-6",
         .beats = {{.voice = 468, .view = {.x = -180, .y = -355}, .firstView = {.x = 215, .y = 230}, .then = {0.5f}},
                   {.voice = 469, .then = {0.5f}},
                   {.voice = 470}}},
        {.caption = "3-1-1",
         .beats = {{.voice = 471, .view = kWholePage, .firstView = kWholePage, .then = {0.5f}}, {.voice = 472}},
         .page = 3},
        {.caption = "3-1-2", .beats = {{.voice = 473, .then = {0.5f}}, {.voice = 474}}},
        {.caption = "3-1-3", .beats = {{.voice = 475, .then = {0.5f}}, {.voice = 476}}},
        {.caption = "4-1-1",
         .beats = {{.voice = 477, .then = fixed(2)},
                   {.view = {200, 200, 260}, .firstView = {200, 585, 970}, .then = {-1.2f}},
                   {.voice = 478}},
         .page = 4},
        {.caption = "4-1-2",
         .beats = {{.voice = 479, .view = {200, 200, 260}, .firstView = {200, 585, 970}, .then = {0.5f}},
                   {.voice = 480, .pan = kPan6}}},
        {.caption = "4-1-3",
         .beats = {{.voice = 481, .view = {200, -210, 260}, .firstView = {200, 185, 970}, .then = {0.5f}},
                   {.voice = 482}},
         .stopsPan = true},
        {.caption = "4-2-1",
         .beats = {{.voice = 483, .view = {260, 160, 30}, .firstView = {260, 560, 640}, .then = {0.5f}},
                   {.voice = 484, .pan = kPan7, .then = {1}},
                   {.voice = 485}}},
        {.caption = "4-2-2",
         .beats = {{.voice = 486, .pan = kPan7, .then = {0.5f}}, {.voice = 487, .pan = kPan7}, {.voice = 488}}},
        {.caption = "4-2-3",
         .beats = {{.voice = 489, .view = {.x = -160, .y = 30}, .firstView = {.x = 235, .y = 640}, .then = {0.5f}},
                   {.voice = 490, .pan = kPan7, .then = {0.5f}},
                   {.voice = 491}},
         .stopsPan = true},
        {.caption = "4-2-4", .beats = {{.voice = 492, .then = {0.5f}}, {.voice = 493, .then = {0.5f}}, {.voice = 494}}},
        {.caption = "4-3",
         .beats = {{.voice = 495, .view = {300, -160, -280}, .firstView = {300, 245, 200}, .then = {0.5f}},
                   {.voice = 496, .then = {0.5f}},
                   {.voice = 497}}},
        {.caption = "4-4-1", .beats = {{.voice = 498, .view = {.x = 150, .y = -350}, .firstView = {.x = 525}}}},
        {.caption = "4-4-2", .beats = {{.voice = 499, .then = {0.5f}}, {.voice = 500}}},
        {.caption = "4-4-3", .beats = {{.voice = 501, .then = {0.5f}}, {.voice = 502, .then = {0.5f}}, {.voice = 503}}},
        {.caption = "4-4-4",
         .beats = {{.voice = 504, .view = {200, -220, -390}, .then = {0.5f}},
                   {.voice = 505, .then = {0.5f}},
                   {.voice = 506}}},
        {.caption = "5-1-1",
         .beats = {{.voice = 507, .view = kWholePage, .firstView = kWholePage, .then = {0.5f}}, {.voice = 508}},
         .page = 5,
         .overlay = 1},
        {.caption = "5-1-2", .beats = {{.voice = 509, .then = {0.5f}}, {.voice = 510}}},
        {.caption = "5-2", .beats = {{.voice = 511, .then = {0.5f}}, {.voice = 512}}},
        {.caption = "5-3-1", .beats = {{.voice = 513, .then = {1}}, {.voice = 514}}, .overlay = 2},
        {.caption = "5-3-2", .beats = {{.voice = 515}}},
        {.caption = "5-4", .beats = {{.voice = 516, .then = {1}}}, .overlay = 3},
        {.caption = "5-5", .beats = {{.voice = 517}}, .overlay = 0},
    };
    // The table is static and never changed, so this span and references to its steps stay valid
    // between taps, and each call yields the same addresses.
    return steps;
}

} // namespace morvex::opening
