#pragma once

#include "foundation/base/singleton.hpp"
#include "foundation/master/queries.hpp"

namespace morvex {

class Animator;
class Image;
class Text;
class TextPop;

/// One of the carousel's three figures. A character that the player doesn't own is a shadow and question marks.
class CharacterUIController : public BaseControllerComponent {
public:
    /// The labels and the stars are those of the one name card, which the figure in focus fills.
    struct Setup {
        Ref<Image> characterImage;
        Ref<Text> characterNameText;
        Ref<Text> characterDescriptionText;
        Ref<Text> skillNameText;
        Ref<Text> skillDescriptionText;
        std::vector<Ref<Object>> rareList;
    };
    explicit CharacterUIController(Setup parts) : parts_(std::move(parts)) {}

    void SetData(const MasterCharacterDto& character);
    void PlayAnimation();

private:
    void SetRare(int rareCount);

    Setup parts_;
    const MasterCharacterDto* character_ = nullptr;
    bool possession_ = false;
};

/// The heroine in her job ranks, side by side. It steps along with the stage map, so that area n shows character n, and
/// in event mode it shows the event character. The one in focus goes into the play.
class CharacterHomeUIController : public BaseSingletonEventControllerComponent<CharacterHomeUIController> {
public:
    static constexpr const char* kIdleState = "CharacterHomeUIIdle";

    struct Setup {
        /// With the state kIdleState and the triggers "IsLeftSwipe" and "IsRightSwipe".
        Ref<Animator> selectCharacterAnimation;
        Ref<CharacterUIController> left;
        Ref<CharacterUIController> focus;
        Ref<CharacterUIController> right;
        std::vector<Ref<TextPop>> textPops;
        Ref<Object> leftArrow;
        Ref<Object> rightArrow;
        Ref<Text> classText;
    };
    explicit CharacterHomeUIController(Setup parts) : parts_(std::move(parts)) {}

    /// With the character that has come into focus.
    Signal<const MasterCharacterDto&> onFocus;

    /// Whether no step is under way.
    bool isIdle() const { return !stepping_; }
    const MasterCharacterDto& FocusMasterCharacterDto() const { return *focus_; }
    bool ownsFocus() const;

    /// Focuses the event character in event mode, and else the kept one.
    void OnChangeEventChara();
    void OnButtonLeft() { step(-1, "IsRightSwipe"); }
    void OnButtonRight() { step(1, "IsLeftSwipe"); }
    /// The end of either swipe.
    void SwipeFinish();

private:
    void step(int direction, std::string_view trigger);
    void StartCharaSet(int characterId);
    void CharacterClassChange(const MasterCharacterDto& character);
    void ForcusAnimation();

    Setup parts_;
    const MasterCharacterDto* focus_ = nullptr;
    bool stepping_ = false;
    bool initFlag_ = true;
};

} // namespace morvex
