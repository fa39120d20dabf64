#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class Text;

/// A new block makes itself known: with a sound, with its name on the label and, if nobody is speaking, with a voice.
void announceStress(int kind);

/// The label with the name of the newest stress.
class StresNameController : public BaseSingletonEventControllerComponent<StresNameController> {
public:
    explicit StresNameController(Ref<Text> label) : stressNameText(std::move(label)) {}

    void StressNameView();

private:
    Ref<Text> stressNameText;
};

} // namespace morvex
