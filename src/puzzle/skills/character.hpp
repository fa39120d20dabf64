#pragma once

#include "foundation/base/singleton.hpp"
#include "foundation/base/state_machine.hpp"

namespace morvex {

class Animator;

/// The heroine's side of a play. While she plays it keeps the displays up to date and shows the skill button once the
/// gauge is full; when the skill is fired it places its effect and lets her call it out.
class SelectCharacterController : public BaseSingletonEventControllerComponent<SelectCharacterController> {
public:
    enum class State { IDLE, GAME, SKILL_EFFECT };

    explicit SelectCharacterController(Ref<Object> button) : skillButton(std::move(button)) {}

    /// Empties the gauge.
    void Play() { stateMachine.SetState(State::GAME); }
    void SkillEffectPlay() { stateMachine.SetState(State::SKILL_EFFECT); }
    void Stop() { stateMachine.SetState(State::IDLE); }
    State GetActiveStateKey() const { return stateMachine.GetStateKey(); }

    void SkillButtonActive() { skilButtonActiveFlag_ = true; }
    void SkillButtonNonActive();

private:
    void awake() override;
    void update() override { stateMachine.Update(); }

    void InitializeGame();
    void SetView();
    void InitializeSkillEffect();
    void SkillNameVoice();

    Ref<Object> skillButton;
    StateMachine<State> stateMachine;
    bool skilButtonActiveFlag_ = true;
};

/// The heroine's figure beside the field.
class CharacterAnimationPointController
    : public BaseSingletonEventControllerComponent<CharacterAnimationPointController> {
public:
    struct Setup {
        Ref<Animator> anm;
        /// That of the flash where her bag lands.
        Ref<Animator> anmEffect;
    };
    explicit CharacterAnimationPointController(Setup parts) : parts_(std::move(parts)) {}

    void AttackPlay();
    void FadeOut();
    void FadeIn();

private:
    Setup parts_;
};

/// Makes the heroine swing at whatever enters the trigger on its object.
class CharacterAttackPointController : public BaseSingletonEventControllerComponent<CharacterAttackPointController> {
private:
    void start() override;
};

} // namespace morvex
