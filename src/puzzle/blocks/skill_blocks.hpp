#pragma once

#include "puzzle/blocks/block_controller.hpp"

namespace morvex {

/// A block that a skill drops into the field. It is solid from its start, and is destroyed instead of pooled.
class SkillBlockController : public BlockController {
public:
    using BlockController::BlockController;

private:
    void onTrigger(Object& other) override;
    void DeadDestroy() override { object().destroy(); }
};

/// Worth five blocks, and reaches across most of the field.
class BigBlockController : public SkillBlockController {
public:
    using SkillBlockController::SkillBlockController;

    /// The end of its appearing.
    void OnAnimationFinish();
    void Death(int lblockType, float delayTime, std::string lseString) override;

private:
    void StartLogic() override;
    void InitializeBlock() override;
};

/// Links with every kind, is worth three blocks and earns coins.
class RainbowBlockController : public SkillBlockController {
public:
    using SkillBlockController::SkillBlockController;

private:
    void StartLogic() override;
    void InitializeBlock() override { makeSolid(); }
};

} // namespace morvex
