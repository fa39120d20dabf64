#pragma once

#include "engine/core/object.hpp"
#include "story/opening_script.hpp"

#include <array>

namespace morvex {

class Camera;
class Text;

/// Plays the opening comic: each tap runs the next step of the script, with its caption, voices and camera moves. The
/// comic leaves for the loading scene after its last step, or when it is skipped.
class ComicPlayer : public Component {
public:
    static constexpr int kPages = 5;
    static constexpr int kOverlays = 3;

    struct Setup {
        Ref<Camera> cam;
        Ref<Text> PageKomaText;
        std::array<Ref<Object>, kPages> OpeningImage;
        /// The panels that lie over the last page in turn.
        std::array<Ref<Object>, kOverlays> HoleAna;
        /// Of a pan, in world units a frame.
        float MoveSpeed = 1;
    };

    void OnNextPageKoma();
    void OnSkipButton();
    /// Jumps to the first step of a page from 2 on.
    void OndebugPage(int page);

protected:
    explicit ComicPlayer(Setup parts) : parts_(std::move(parts)) {}
    void start() override;

    Setup parts_;

private:
    virtual const opening::View& viewOf(const opening::Beat& beat) const = 0;
    virtual Vec2 endOf(const opening::Pan& pan) const = 0;
    virtual float secondsOf(opening::Delay delay, float voiceSeconds) const = 0;
    virtual Vec2 pageCentre() const = 0;
    virtual void showHint(bool) {}

    void update() override;
    void OpeningCameraMove();
    Routine play(const opening::Step& step);
    void look(const opening::View& view);

    int PageKomaNum = 0;
    std::optional<Vec2> panEnd_;
};

/// The revised player. Its pages lie at the origin, it leaves pauses between the lines, and it flashes a hint when a
/// step has nothing more to say.
class OpeningController2 : public ComicPlayer {
public:
    OpeningController2(Setup parts, Ref<Object> hint) : ComicPlayer(std::move(parts)), TapFlash(std::move(hint)) {}

private:
    void start() override;
    const opening::View& viewOf(const opening::Beat& beat) const override { return beat.view; }
    Vec2 endOf(const opening::Pan& pan) const override { return pan.end; }
    float secondsOf(opening::Delay delay, float voiceSeconds) const override;
    Vec2 pageCentre() const override { return {}; }
    void showHint(bool shown) override;

    Ref<Object> TapFlash;
};

/// The player for the comic's first layout, one large canvas. Its lines follow each other at once, and it has no hint.
class OpeningController : public ComicPlayer {
public:
    OpeningController(Setup parts, Ref<Object> canvas) : ComicPlayer(std::move(parts)), MainCanvas(std::move(canvas)) {}

private:
    const opening::View& viewOf(const opening::Beat& beat) const override { return beat.firstView; }
    Vec2 endOf(const opening::Pan& pan) const override { return pan.firstEnd; }
    float secondsOf(opening::Delay delay, float voiceSeconds) const override;
    Vec2 pageCentre() const override { return MainCanvas->worldPosition(); }

    Ref<Object> MainCanvas;
};

} // namespace morvex
