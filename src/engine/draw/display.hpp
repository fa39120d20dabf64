#pragma once

#include "engine/draw/picture.hpp"

#include <memory>
#include <optional>
#include <string>

namespace morvex {

/// The real window. It shows the screen scaled to fit, with bars where the shapes differ, and passes what the player
/// does on to the pointer, the keyboard and the application.
class Display {
public:
    /// Throws, with one line for the user, if there is no display.
    explicit Display(const std::string& title, const Picture& icon = {});
    ~Display();

    void pumpEvents();
    /// Does not wait for the monitor: the frame loop keeps the pace.
    void present(const Bitmap& frame);
    /// While it is minimised there is no need to draw.
    bool isVisible() const;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

/// Tells the user of a fault that ends the program, in a box that waits for her, since whoever starts the game from a
/// menu never sees its standard error. Without a display it does nothing; with one, it returns why no box came.
[[nodiscard]] std::optional<std::string> showErrorBox(const std::string& title, const std::string& message);

} // namespace morvex
