#pragma once

#include "foundation/base/singleton.hpp"

#include <array>

namespace morvex {

class Sprite;
class Text;

/// Shows the office that goes with the stage, or the place of the current event.
class BackOficeController : public BaseSingletonEventControllerComponent<BackOficeController> {
public:
    struct Setup {
        Ref<Sprite> EventBackOfice;
        std::array<Ref<Object>, 9> BackOfice;
    };
    explicit BackOficeController(Setup parts) : parts_(std::move(parts)) {}

    void DelBackOfice();

private:
    void EventBackChange();
    void SetBackOfice();

    Setup parts_;
};

/// Scrolls the texture on its object, by so many tiles a second: diagonally unless the layout gives it one direction.
class BG_scroll : public Component {
public:
    explicit BG_scroll(Vec2 tilesPerSecond = uniform(0.1f)) : speed(tilesPerSecond) {}

private:
    void update() override;

    Vec2 speed;
};

/// Hides its object at an event of its animation.
class AnimationActive : public Component {
public:
    void AnimationFinish() { object().setActive(false); }
};

/// Shows a passer-by after ten seconds, and then every ten to fifteen. The figure hides itself again.
class AnimtionCharacter : public Component {
public:
    explicit AnimtionCharacter(Ref<Object> figure) : characterOne(std::move(figure)) {}

private:
    void start() override;
    void show();

    Ref<Object> characterOne;
};

/// Sets the trigger "IsPlay" on its object's animator again and again, at random intervals between two bounds.
class UfoController : public Component {
public:
    struct Setup {
        float maxMinVal = 5;
        float maxMaxVal = 5;
    };
    explicit UfoController(Setup setup) : setup_(setup) {}

private:
    void start() override { wait(); }
    void wait();
    void play();

    Setup setup_;
};
using KyojinController = UfoController;

/// Writes the selected character's name into a label.
class GameMainPostNameController : public Component {
public:
    explicit GameMainPostNameController(Ref<Text> label) : PostName(std::move(label)) {}

private:
    void start() override;

    Ref<Text> PostName;
};

} // namespace morvex
