#pragma once

#include "foundation/base/singleton.hpp"
#include "foundation/state/error_texts.hpp"
#include "foundation/state/event_photos.hpp"
#include "foundation/state/loading_picture.hpp"
#include "foundation/state/open_windows.hpp"
#include "foundation/state/skill_params.hpp"

namespace morvex {

/// What one scene hands on to the next: the choices made for a play, event mode with its photo effects, and which
/// windows are open. It lasts for the run and none of it is saved. Each part has a header of its own beside this one;
/// they are bases so that the scenes reach every member by the manager's own name.
class GameSystemManager : public BaseModel<GameSystemManager>,
                          public SkillParams,
                          public EventPhotos,
                          public OpenWindows,
                          public LoadingPicture,
                          public ErrorTexts {
public:
    int SelectCharacterId = 4;
    int CharacterID_Keep = 1; ///< The carousel's position outside event mode.

    int SetChainCount = 3; ///< The shortest chain that is erased.
    int BlockSizeNumFlag = 0;
    int SetBGMnum = 1;             ///< The play's row of SoundMaster.
    bool GameContinueFlag = false; ///< A block has reached the foot of the dead zone; the combo timer stands still.

    bool FadeFlag = true;    ///< False from the way into a play until the loading scene leads elsewhere.
    bool NoticeFlag = false; ///< The news panel has been shown.
};

inline GameSystemManager& gameState() {
    return *GameSystemManager::Instance();
}

} // namespace morvex
