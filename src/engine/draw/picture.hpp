#pragma once

#include "engine/core/math.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace morvex {

class Bitmap;

/// A cheap handle to a picture, which is decoded when it is first drawn or measured. An empty handle draws nothing,
/// and so does one whose picture is missing or damaged.
class Picture {
public:
    /// Gives the bytes of a PNG file, or nothing if there are none.
    using Loader = std::function<std::optional<std::string>()>;

    Picture() = default;
    /// By resource path, such as "Icons/heart". A missing file is a problem at once; "" is the empty handle.
    Picture(const std::string& path);
    Picture(const char* path) : Picture(std::string(path)) {}
    /// From an archive or the network. A failure is no problem by itself: ask load().
    Picture(std::string name, Loader loader);
    /// Decoded already, for instance beside the frame.
    Picture(std::string name, Bitmap bitmap);

    /// Whether a resource path names a picture.
    static bool exists(const std::string& path);
    /// Frees the resource pictures to which no handle is left. Every scene load does so.
    static void releaseUnused();
    /// Called while a scene is laid out: what it holds at its load stays decoded after it ends, until its next load,
    /// which then decodes nothing it held before. For the scene that the player comes back to between all others;
    /// the last scene to ask is the one kept.
    static void keepSceneForNextVisit();

    /// Not empty, and not known to have failed.
    explicit operator bool() const;
    /// Decodes it now; false if that cannot be done.
    bool load() const { return bitmap() != nullptr; }
    /// Decoded, or tried: drawing it would not stop to decode it.
    bool isDecoded() const;
    /// The resource path, or the name that came with the loader.
    std::string name() const;
    /// In pixels; zero if there is no picture.
    Vec2 size() const;
    const Bitmap* bitmap() const;

    friend bool operator==(const Picture&, const Picture&) = default;

private:
    struct Source;
    struct Cache;
    std::shared_ptr<Source> source_;
};

} // namespace morvex
