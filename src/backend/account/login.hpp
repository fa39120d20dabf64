#pragma once

#include "foundation/base/singleton.hpp"

#include <vector>

namespace morvex {

class InputField;
class ResultPanel;

/// Readies the account at each visit of the title: opens the photo archive, logs the device in and fetches the save.
/// It also takes the name of a player who has none yet.
class Login : public Component {
public:
    struct Setup {
        Ref<Object> inputNameObject;
        Ref<InputField> inputNameField;
        Ref<ResultPanel> responseObject;
        /// Shown only to a player who has a name.
        std::vector<Ref<Object>> hideObjects;
    };
    explicit Login(Setup parts) : parts_(std::move(parts)) {}

    /// The player is logged in and the save is here.
    Signal<> onReady;
    /// The typed name is too short or too long, and was not sent.
    Signal<> onNameError;

    static bool hasName();
    /// Shows the name entry.
    void OnNameSuccess();
    void SetName();
    /// Closes the entry, with or without a name.
    void OnResponse();

private:
    void start() override;
    void OnSuccess();
    void becomeReady();
    void onRegistered();
    void syncHideObjects();

    Setup parts_;
};

/// Before another account is loaded: it may not have come as far, nor hold these photos.
void forgetChoices();
/// For a game whose account is gone: the title logs in to whatever account the device has now, or makes one.
void startOverAtTitle();

/// For a scene that needs an account but can be opened without the title: hides some objects until the device is
/// logged in.
class InitBackend : public Component {
public:
    explicit InitBackend(std::vector<Ref<Object>> activateObjectsAfterLogin)
        : deactivateObjects_(std::move(activateObjectsAfterLogin)) {}

private:
    void awake() override;
    void start() override;
    void OnSuccess();

    std::vector<Ref<Object>> deactivateObjects_;
};

} // namespace morvex
