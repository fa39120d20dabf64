#pragma once

#include "engine/animation/animator.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/play/play_scene.hpp"

/// What the stage's panels share.
namespace morvex::stage {

void addLossPanels(const PlayParts& play);
void addClearStamp(Object& fireworks);
void addResultPanel(const PlayParts& play);
struct PromotionPanel {
    Object& root;
    /// Leads to the ending after the last stage, else home.
    Button& onward;
    bool toEnding;
};
/// Hidden; it plays the ceremony when it is shown.
PromotionPanel addPromotionPanel(const PlayParts& play);

/// The selected character in a mood such as "joy" or "sad".
Object& addHeroinePicture(Object& parent, const char* mood, const Placement& placement);
Picture moodPicture(int character, const char* mood);
/// A sunburst that turns for ever.
Object& addRays(Object& parent, Color color, const Placement& placement);
/// Paper that rains over the whole screen, so many pieces a second.
Object& addConfettiRain(Object& parent, float rate);
/// Stars that fly apart each time the object is shown, which it is not at first.
Object& addStarBurst(Object& parent, Vec2 at, int count, float reach);
/// The day's report on the stage, waiting for its stamp.
Object& addReport(Object& parent, Vec2 at);
/// Brings a stamp down on `paper`, which jolts, so that it lands at that moment of the state.
void slam(AnimationState& state, Object& stamp, Object& paper, float landing);

} // namespace morvex::stage
