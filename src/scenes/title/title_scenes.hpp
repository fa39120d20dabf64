#pragma once

namespace morvex {

class Animator;
class Object;

/// The launch logos, the title, and the template of its flying blocks.
void defineTitle();

/// The city, the heroine and the logo in motion, in the world behind the title's canvas. The heroine cheers on the
/// trigger "Cheer" of what this returns.
Animator& addTitleStage(Object& scene);
void buildTitleBlock(Object& block);

} // namespace morvex
