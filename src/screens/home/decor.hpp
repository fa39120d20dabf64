#pragma once

#include "engine/core/scenes.hpp"
#include "engine/draw/picture.hpp"

namespace morvex {

class Sprite;
struct Gesture;

/// Lets little stresses drift through the home screen: the first after five seconds, then one every two, each from the
/// place of one of its object's children.
class HomeShotPointController : public Component {
public:
    explicit HomeShotPointController(Layout characterHome) : characterHome_(std::move(characterHome)) {}

    void OnCollision(Object& other) { other.destroy(); }

private:
    void start() override { run(shoot()); }
    Routine shoot();

    Layout characterHome_;
};

/// One of those stresses. It lasts six seconds, unless a touch on any of them bursts them all.
class HomeCharacterController : public Component {
public:
    static constexpr const char* kTag = "HomeCharacter";

    struct Setup {
        std::vector<Picture> spriteList;
        Ref<Sprite> targetSprite;
        /// Its children are bodies.
        Layout explosionPrefab;
    };
    explicit HomeCharacterController(Setup parts) : parts_(std::move(parts)) {}

private:
    void awake() override;
    void OnTouchDown(const Gesture& gesture);
    void CharaDelete() { object().destroy(); }

    Setup parts_;
};

} // namespace morvex
