#pragma once

namespace morvex {

class Object;
class VideoAdController;

/// For a scene with an advert button.
VideoAdController& addVideoAdvert(Object& scene);
/// Once a run.
void addBanner(Object& scene);

} // namespace morvex
