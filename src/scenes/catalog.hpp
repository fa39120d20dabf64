#pragma once

namespace morvex {

class Object;

inline constexpr const char* kLaunchScene = "Splash";

/// Makes every scene known by its name and every template by its resource path.
void defineLayouts();

/// The managers and overlays that last for the whole run. Each stands on a root object that keeps itself across loads.
void addPersistentManagers(Object& scene);

} // namespace morvex
