#pragma once

#include <optional>
#include <string>

namespace morvex {

/// What an event ranks, by `GameSystemManager::EventRuleNum`.
enum class EventRule { Score = 1, Blocks, Combo, TargetBlocks, SkillUses, Time };

/// None outside event mode, and for a number that names no rule.
std::optional<EventRule> eventRule();
/// What this play has reached under the rule. A time counts as of the last stop.
int measureOf(EventRule rule);
/// The same as the player reads it, with the time as the stopwatch shows it.
std::string measureText(EventRule rule);
/// The condition that the rule sets in place of a stage's first one.
std::string conditionText(EventRule rule);

/// Whether the play has met every target of the stage.
bool targetsMet();

/// The score at which the stage pays the selected character's rank bonus; none if she has no job rank.
std::optional<int> rankBonusScore();

/// Notes for the next home entry that this play costs a life and the skill item.
void oweLifeAndSkill();

/// A run of voice lines for one occasion.
struct VoiceLines {
    int first;
    int last;

    /// Says one of them, and answers with the seconds until the heroine is silent.
    float play() const;
};
inline constexpr VoiceLines kPromotionLines{85, 87};
inline constexpr VoiceLines kNextStageLines{285, 289};
inline constexpr VoiceLines kRetryLines{290, 294};
inline constexpr VoiceLines kHomeLines{295, 299};
inline constexpr VoiceLines kGameOverLines{300, 309};
inline constexpr VoiceLines kOfferLines{310, 314};
inline constexpr VoiceLines kPaidContinueLines{315, 319};
inline constexpr VoiceLines kAdvertContinueLines{320, 324};
inline constexpr VoiceLines kGiveUpLines{325, 329};
inline constexpr VoiceLines kPauseLines{330, 334};

} // namespace morvex
