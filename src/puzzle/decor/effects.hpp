#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

/// The templates of effects and skill blocks, for `instantiate`. The engine keeps them for the whole run.
namespace PrefabsManager {
inline constexpr char AirExplosionPrefab[] = "Prefabs/Effect/Eff_Vanish";
inline constexpr char BombExplosionPrefab[] = "Prefabs/Effect/Fire_Explosion";
inline constexpr char BigExplosionPrefab[] = "Prefabs/QuilletEffect/Damage/EffectRoot";
inline constexpr char RainbowExplosionPrefab[] = "Prefabs/Effect/Skill1_Eff_Vanish_Ring";
inline constexpr char ChangeColorExplosionPrefab[] = "Prefabs/Effect/ChangeColorExplosionEffect";
inline constexpr char LastExplosionPrefab[] = "Prefabs/QuilletEffect/LastEffectRoot";
/// Pieces for `scatterChildren`.
inline constexpr char DebrisPrefab[] = "Prefabs/Effect/Debris";
inline constexpr char BombBlock[] = "Prefabs/Block/BombBlock";
inline constexpr char BigBlock[] = "Prefabs/Block/BigBlock";
inline constexpr char RainbowBlock[] = "Prefabs/Block/RainbowBlock";
inline constexpr char TitleBlock[] = "Prefabs/Title/Block";
} // namespace PrefabsManager

/// Throws the children's bodies upwards, in turn to the right and to the left.
void scatterChildren(Object& explosion);

/// Removes its object once the particles on it have been gone for 60 frames in all.
class ParticleCommon : public Component {
private:
    void update() override;

    int pcount = 0;
};

/// Removes its object after four seconds, when scattered pieces have long left the screen.
class ExplosionCharacterController : public Component {
private:
    void start() override { after(4, &ExplosionCharacterController::Death); }
    void Death() { object().destroy(); }
};

/// Removes its object at an event of its animation.
class ExplosionEffectController : public BaseControllerComponent {
public:
    void Death() { object().destroy(); }
};
using BombExplosionEffectController = ExplosionEffectController;

/// A firework rocket: it climbs for up to two seconds and bursts.
class HanabiController : public Component {
public:
    struct Setup {
        Ref<Object> imgTransform;
        /// Its children have bodies.
        std::string explosionPrefab;
    };
    explicit HanabiController(Setup parts) : parts_(std::move(parts)) {}

private:
    void start() override;
    void update() override;
    void Exp();

    Setup parts_;
    float speed_ = 0;
};

/// Once started, launches a rocket from one of its object's children at a steady rate.
class HanabiPointController : public Component {
public:
    struct Setup {
        /// The rocket's template.
        std::string character;
        /// Seconds between launches.
        float maxVal = 4;
    };
    explicit HanabiPointController(Setup setup) : setup_(std::move(setup)) {}

    void OnPlay() { play_ = true; }

private:
    void update() override;

    Setup setup_;
    double intVal_ = 0;
    bool play_ = false;
};

/// The shake button: it rattles the frame and makes the heap jump.
class WakuController : public Component {
public:
    explicit WakuController(Ref<Object> frame) : waku(std::move(frame)) {}

    void OnShake();

private:
    Ref<Object> waku;
};

} // namespace morvex
