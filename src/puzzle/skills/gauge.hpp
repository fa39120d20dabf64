#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class Graphic;
class Image;

/// False if "no skill" was chosen for this play. The gauge then fills all the same, but nothing can be fired.
bool hasSkill();

namespace SkillModel {
/// Counts an erased block and adds it to the gauge.
void SetBlockCount();
bool IsMaxSkillGauge();
} // namespace SkillModel

/// The gauge's bar, with the blinking highlight and the sign that show while it is full.
class SkillGaugeView : public BaseView<SkillGaugeView> {
public:
    struct Setup {
        Ref<Graphic> skillGauge;
        Ref<Object> skillFlash;
        Ref<Object> GageMax;
    };
    explicit SkillGaugeView(Setup parts) : parts_(std::move(parts)) {}

    void SetSkill(float skillGaugeValue);
    /// The skill button has been pressed.
    void OnButtonSkillFlash();

private:
    void start() override { SetSkill(0); }
    void SkillFlash(bool shown);

    Setup parts_;
};

/// The icon of the chosen skill beside the gauge.
class SkillSetMainController : public BaseSingletonEventControllerComponent<SkillSetMainController> {
public:
    explicit SkillSetMainController(Ref<Image> icon) : icon_(std::move(icon)) {}

    void setMainSkillImage();

private:
    void start() override { setMainSkillImage(); }

    Ref<Image> icon_;
};

} // namespace morvex
