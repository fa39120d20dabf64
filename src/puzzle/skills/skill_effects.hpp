#pragma once

#include "foundation/base/singleton.hpp"

#include <array>
#include <optional>

namespace morvex {

class Sprite;

inline constexpr char kBombSkillPrefab[] = "Prefabs/Skill/Bomb";
inline constexpr char kChangeColorSkillPrefab[] = "Prefabs/Skill/ChangeColor";
inline constexpr char kDeleteLineSkillPrefab[] = "Prefabs/QuilletEffect/Skill/DeleteLineRoot";
inline constexpr char kBigBlockSkillPrefab[] = "Prefabs/Skill/BigBlock";
inline constexpr char kRainbowBlockSkillPrefab[] = "Prefabs/Skill/RainbowBlock";

/// The animation triggers of a skill's three strengths.
inline constexpr std::array kStrengthTriggers{"IsSmall", "IsMiddle", "IsLarge"};

/// What a fired skill does. It stands on the skill's template beside an animator, whose events call its steps.
class SkillEffectController : public BaseComponent {
public:
    /// Hands the field back to the player and removes the effect.
    void AnimationComplete();

protected:
    void setTrigger(std::string_view trigger);
    /// Of a strength from 1 to 3; none for any other.
    static std::optional<std::size_t> strengthIndex(int strength);
    /// Sets the trigger of the strength. With a strength outside 1 to 3 the skill ends at once, with no effect.
    void playStrength(int strength);
};

/// The three skills that drop blocks of their own into the field.
class BlockSkillEffectController : public SkillEffectController {
public:
    void SpawnBlocks();

protected:
    /// Bounds the wrong way round give `least`, which is the skill's strength.
    BlockSkillEffectController(std::string_view prefab, int least, int most, float secondsToFade);

private:
    void FadeOut() { setTrigger("IsFadeOut"); }

    std::string_view prefab_;
    int blockCount_;
    float secondsToFade_;
};

struct RainbowBlockSkillEffectController : BlockSkillEffectController {
    RainbowBlockSkillEffectController();
};

struct BigBlockSkillEffectController : BlockSkillEffectController {
    BigBlockSkillEffectController();
};

struct BombSkillEffectController : BlockSkillEffectController {
    BombSkillEffectController();
};

/// Switches on a trigger area in which every block takes the kind of the newest one.
class ChangeColorSkillEffectController : public SkillEffectController {
public:
    /// By strength; all hidden at first.
    using Colliders = std::array<Ref<Object>, 3>;
    explicit ChangeColorSkillEffectController(Colliders colliders) : colliders_(std::move(colliders)) {}

    void AnimationChangeColor();

private:
    void start() override;

    Colliders colliders_;
};

/// Erases the blocks in a band across the field.
class DeleteLineSkillEffectController : public SkillEffectController {
public:
    /// By strength, in the world.
    using Areas = std::array<Rect, 3>;
    explicit DeleteLineSkillEffectController(const Areas& areas) : areas_(areas) {}

    /// The moment of erasing.
    void AnimationChangeColor();

protected:
    void start() override;
    virtual int strength() const;
    /// Answers how many blocks it erased.
    virtual int Break(const Rect& area);

private:
    Areas areas_;
};

/// The same, with the heroine leaving her ledge to run through the band herself.
class DeleteLineSkillEffect2Controller : public DeleteLineSkillEffectController {
public:
    DeleteLineSkillEffect2Controller(const Areas& areas, Ref<Sprite> character)
        : DeleteLineSkillEffectController(areas), character_(std::move(character)) {}

    void CharacterComeBack();

private:
    void start() override;
    int strength() const override;
    int Break(const Rect& area) override;

    Ref<Sprite> character_;
};

} // namespace morvex
