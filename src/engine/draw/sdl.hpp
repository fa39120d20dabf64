#pragma once

// For the drawing code's own sources only: it brings in all of SDL.
#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace morvex {

/// Owns what a C library made, and hands it to `release` at the end.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void throwSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

template <class T>
T* orThrow(T* made, const std::string& what) {
    if (!made) throwSdlError(what);
    return made;
}

class Bitmap;

/// A surface that shares the bitmap's pixels, to be read only.
Surface surfaceOver(const Bitmap& bitmap, Uint32 format);

} // namespace morvex
