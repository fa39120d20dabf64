#pragma once

#include "engine/core/object.hpp"
#include "engine/draw/picture.hpp"

namespace morvex {

class Sprite;

/// Once started, sends a block across the title every one to two seconds, each from one of its object's children.
class ShotController : public Component {
public:
    void LogicStart() { logicStartFlag_ = true; }

private:
    void update() override;

    float intVal_ = 0;
    float maxVal_ = 0;
    bool logicStartFlag_ = false;
};

/// A block of any kind, size and speed that flies the way its launch point faces.
class BlockMoveController : public Component {
public:
    struct Setup {
        std::vector<Picture> spriteList;
        Ref<Sprite> _imageObject;
    };
    explicit BlockMoveController(Setup parts) : parts_(std::move(parts)) {}

    void Initialize(Object& point);

private:
    void start() override;
    void update() override;

    Setup parts_;
    float speed_ = 1;
};

} // namespace morvex
