#pragma once

#include "backend/queue/values.hpp"
#include "foundation/base/singleton.hpp"

namespace morvex {

class Login;
class Text;

/// The title. Once the account is ready it starts the music, and offers the ways into the game unless the service is
/// under maintenance or asks for a newer version. A player without a name is asked for one first.
class TitleController : public BaseSingletonEventControllerComponent<TitleController> {
public:
    struct Setup {
        Ref<Login> login;
        /// The start and opening buttons. Both lead home, so they come and go together.
        Ref<Object> menu;
        Ref<Text> UserIdText;
        Ref<Object> namePopPanelError;
        Ref<Object> infoPanel;
        Ref<Text> infoPanelText;
        Ref<Object> infoPanelButton;
    };
    explicit TitleController(Setup parts) : parts_(std::move(parts)) {}

    /// A press has been accepted, and the title will be left when the heroine has answered it.
    Signal<> onLeaving;

    void OnHome();
    void OnOpening();
    void OnWebButton();
    void OnClick_NameError() { parts_.namePopPanelError->setActive(true); }

    // For the developer's buttons.
    void OnEnding();
    void OnClick_Story();
    void OnClick_Endress();
    void OnTestSplash() { run(testSplash()); }

private:
    void start() override;
    void update() override;

    Routine open();
    void ChkTitleData();
    void onTitleData(const TextsByKey& data);
    void leave(std::string route);
    void Load_Fade();
    void TitleCollVoice();
    void TitleSongTukkomi();
    Routine testSplash();

    Setup parts_;
    /// The account is ready.
    bool wait_ = false;
    /// The title is leaving: no more voices or presses.
    bool load_wait_ = false;
};

} // namespace morvex
