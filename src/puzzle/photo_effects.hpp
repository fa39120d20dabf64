#pragma once

#include "foundation/base/singleton.hpp"

#include <optional>

namespace morvex {

class Image;

/// A rule of event stages that photos change. Most come as a basic and a strong effect number.
struct PhotoEffect {
    int basic;
    std::optional<int> strong;

    /// In an event stage, and one of its numbers is in a slot or was the last one placed.
    bool isPresent() const;
    /// 1 to 3: one for each slot with the basic number, or 3 with the strong one. 0 changes nothing.
    int strength() const;

    /// The value for the strength, or `otherwise` at strength 0.
    template <class T>
    T pick(const std::array<T, 3>& byStrength, T otherwise) const {
        return strength() > 0 ? byStrength[strength() - 1] : otherwise;
    }
};

/// The effect numbers of photos run from 0 to kLastPhotoEffect.
inline constexpr int kNoPhotoEffect = 0;
/// Does nothing in a play, but puts the rules back to their defaults when it is passed on.
inline constexpr int kPlainPhotoEffect = 1;
inline constexpr int kLastPhotoEffect = 17;

inline constexpr PhotoEffect kSpawnIntervalEffect{2, 10};
inline constexpr PhotoEffect kScoreEffect{3, 16};
inline constexpr PhotoEffect kChainOfFourEffect{4, 11};
inline constexpr PhotoEffect kGaugeEffect{5, 12};
inline constexpr PhotoEffect kDeadZoneEffect{6};
inline constexpr PhotoEffect kContinueEffect{7, 14};
inline constexpr PhotoEffect kComboEffect{8, 13};
inline constexpr PhotoEffect kBlockSizeEffect{9, 15};
inline constexpr PhotoEffect kSpecialScoreEffect{kLastPhotoEffect};

/// Notes in the global state what the home screen settles for an event stage: the effects of the photos that are
/// placed, and the event's ranking rule. It also shows the event's pictures there.
class EventRuleNumChangeController : public BaseSingletonEventControllerComponent<EventRuleNumChangeController> {
public:
    struct Setup {
        Ref<Image> EventStage;
        Ref<Image> EventBanner;
    };
    explicit EventRuleNumChangeController(Setup parts) : parts_(std::move(parts)) {}

    /// A photo with that effect number, 0 to 17, has been placed; `armedSlot` counts from 0.
    static void OnNum(int effect, std::optional<int> armedSlot);
    static void EventNum();
    void EventBackChange();

private:
    Setup parts_;
};

} // namespace morvex
