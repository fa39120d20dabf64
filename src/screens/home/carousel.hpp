#pragma once

#include "engine/draw/picture.hpp"
#include "foundation/base/singleton.hpp"
#include "foundation/master/queries.hpp"

namespace morvex {

class Animator;
class Image;
class Text;

/// The one name card beside the carousel, which the figure in focus fills.
struct NameCard {
    Ref<Text> characterName;
    Ref<Text> characterDescription;
    Ref<Text> skillName;
    Ref<Text> skillDescription;
    std::vector<Ref<Object>> rareList;
};

/// One of the carousel's three figures. A character that the player doesn't own is a shadow and question marks.
class CharacterUIController : public BaseControllerComponent {
public:
    explicit CharacterUIController(Ref<Image> characterImage) : characterImage_(std::move(characterImage)) {}

    void SetData(const MasterCharacterDto& character);
    /// Writes the character onto the card, and makes the words jump.
    void PlayAnimation(const NameCard& card) const;

private:
    Ref<Image> characterImage_;
    const MasterCharacterDto* character_ = nullptr;
    bool possession_ = false;
};

/// The portrait over the stage map. It is hidden until it gets its first picture, and fades from each to the next.
class CharacterAnimationRootController
    : public BaseSingletonEventControllerComponent<CharacterAnimationRootController> {
public:
    struct Setup {
        /// With the trigger "IsFadeOut", whose state calls OnFadeAnimationFinish while nothing is to be seen.
        Ref<Animator> anm;
        Ref<Image> img;
    };
    explicit CharacterAnimationRootController(Setup parts) : parts_(std::move(parts)) {}

    void FadeOut(std::string nextImagePath);
    void OnFadeAnimationFinish();

private:
    Setup parts_;
    std::string nextImagePath_;
};

/// The page dots: one for each place in the carousel.
class BarController : public BaseSingletonEventControllerComponent<BarController> {
public:
    struct Setup {
        std::vector<Ref<Image>> dots;
        Picture dotOff;
        Picture dotOn;
    };
    explicit BarController(Setup parts) : parts_(std::move(parts)) {}

    /// Counted from 1.
    void SetBar(int dotNumber);

private:
    Setup parts_;
};

/// The name card's frame, which tells the rarity.
class FrameController : public BaseSingletonEventControllerComponent<FrameController> {
public:
    struct Setup {
        Ref<Image> frameImage;
        /// By rarity, from 1.
        std::vector<Picture> rera;
    };
    explicit FrameController(Setup parts) : parts_(std::move(parts)) {}

    /// A rarity without a frame changes nothing.
    void SetFrame(int rare);

private:
    Setup parts_;
};

/// The heroine in her job ranks, side by side. It steps along with the stage map, so that area n shows character n, and
/// in event mode it shows the event character. The one in focus goes into the play.
class CharacterHomeUIController : public BaseSingletonEventControllerComponent<CharacterHomeUIController> {
public:
    struct Setup {
        /// With the triggers "IsLeftSwipe" and "IsRightSwipe", whose states end in SwipeFinish.
        Ref<Animator> selectCharacterAnimation;
        Ref<CharacterUIController> left;
        Ref<CharacterUIController> focus;
        Ref<CharacterUIController> right;
        NameCard card;
        Ref<Object> leftArrow;
        Ref<Object> rightArrow;
        Ref<Text> classText;
    };
    explicit CharacterHomeUIController(Setup parts) : parts_(std::move(parts)) {}

    /// With the character that has come into focus.
    Signal<const MasterCharacterDto&> onFocus;

    bool isIdle() const { return !stepping_; }
    /// Whether a step by -1 or +1 would be taken: none is under way, and it stays within the areas reached.
    bool canStep(int direction) const { return isIdle() && hasNeighbour(direction); }
    bool hasNeighbour(int direction) const;
    const MasterCharacterDto& FocusMasterCharacterDto() const { return *focus_; }
    bool ownsFocus() const;

    /// Focuses the event character in event mode, and else the kept one.
    void OnChangeEventChara();
    void OnButtonLeft() { step(-1, "IsRightSwipe"); }
    void OnButtonRight() { step(1, "IsLeftSwipe"); }
    void SwipeFinish();

private:
    void start() override;
    void step(int direction, std::string_view trigger);
    void StartCharaSet(int characterId);
    void ForcusAnimation();

    Setup parts_;
    const MasterCharacterDto* focus_ = nullptr;
    bool stepping_ = false;
};

} // namespace morvex
