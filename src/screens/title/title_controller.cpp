/*
 * Runs the title from the wait for the account to the change of scene. Opening starts the music
 * and the first voice line, then asks for the title data, whose answer decides between the menu
 * and the info panel. A press on the menu goes through leave, which records the route, plays a
 * voice line and fades out after it. The two flags order this: wait_ holds the opening back, and
 * load_wait_ silences delayed voices and further presses.
 */
#include "screens/title/title_controller.hpp"

#include "backend/account/login.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "engine/animation/tween.hpp"
#include "engine/files/settings.hpp"
#include "engine/net/network.hpp"
#include "engine/ui/splash_screen.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/audio/sound_system.hpp"
#include "foundation/common.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/player/user_data.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
#include "foundation/transitions/fade_controller.hpp"
#include "foundation/transitions/load_controller.hpp"
#include "screens/skills/skill_arming.hpp"
#include "screens/skills/skill_slots.hpp"
#include "screens/title/title_data.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

constexpr int kTitleMusic = 1;
constexpr const char* kMaintenance = "Maintenance";
constexpr const char* kVersion = "Version";

void leaveDirectly(std::string scene) {
    requestQueue().SetStressImage();
    changeScene(std::move(scene), TYPE_BLACK);
}

} // namespace

void TitleController::start() {
    // Coming back from these two routes, the title doesn't wait for the login to report again. The
    // route has to be read here, because open overwrites it.
    wait_ = loadRoute() == "Home_Title" || loadRoute() == "Ending";
    parts_.login->onReady(*this, [this] { wait_ = true; });
    run(open());
}

Routine TitleController::open() {
    requestQueue().SetBlack(false);
    requestQueue().ShowUI_Indicator_Second();
    co_await waitUntil([this] { return wait_; });

    SoundSystemManager::LoadBgm("Kestrin", "M1_RecRough190305");
    SoundSystemManager::PlayBgm("Kestrin");
    loadRoute() = "Title_v3";
    playMusic(kTitleMusic);
    TitleCollVoice();
    ChkTitleData();
}

void TitleController::update() {
    if (requestQueue().IsLogin()) parts_.UserIdText->setText(UserDate::Instance()->AccountId);
}

void TitleController::ChkTitleData() {
    requestQueue().SetBlack(false);
    requestQueue().GetTitleData({kMaintenance, kVersion}, tied(*this, &TitleController::onTitleData));
}

void TitleController::onTitleData(const TextsByKey& data) {
    // A missing key counts as no maintenance, and likewise as no newer version, so an answer
    // without either leaves the menu open.
    const bool maintenance = data.contains(kMaintenance) && meansMaintenance(data.at(kMaintenance));
    const bool outdated =
        data.contains(kVersion) && isNewerVersion(data.at(kVersion), textOf("Title/ Version", Common::ANDROID_VERSION));
    // If both apply, the request to update wins, and its button is shown with it.
    parts_.infoPanelText->setText(textOf(outdated ? "VersionUp/Desc" : "Maintenance/Desc"));
    parts_.infoPanelButton->setActive(outdated);
    parts_.infoPanel->setActive(maintenance || outdated);
    parts_.menu->setActive(!maintenance && !outdated);
}

void TitleController::OnWebButton() {
    network().openWebPage(
        fmt::format("{}/store/apps/details?id={}", settings().text("store"), escapeUrl(settings().text("packageId"))));
}

void TitleController::OnHome() {
    leave("Title_v3");
}

void TitleController::OnOpening() {
    leave("Title_v3_First");
}

void TitleController::leave(std::string route) {
    if (load_wait_) return;
    Sound::PlaySE_ButtomClick();
    // Returns before the flag and the route are set, so the player can press again once the name
    // is given.
    if (!Login::hasName()) return parts_.login->OnNameSuccess();

    load_wait_ = true;
    loadRoute() = std::move(route);
    requestQueue().SetStressImage();
    // playVoice returns the seconds to wait, so the fade begins when the line has been spoken.
    after(playVoice(17, 24), &TitleController::Load_Fade);
    onLeaving.emit();
}

void TitleController::Load_Fade() {
    tween::value(*this, SoundSystemManager::music().volume(), 0, &SoundSystemManager::SetBgmVolume, {.time = 0.2f});
    changeScene("Load", TYPE_WIPE);
}

void TitleController::TitleCollVoice() {
    // The follow-up line comes one second after this one ends. It tests load_wait_ again, since a
    // press may have come during the delay.
    if (!load_wait_) after(playVoice(8, 12) + 1, &TitleController::TitleSongTukkomi);
}

void TitleController::TitleSongTukkomi() {
    if (!load_wait_) playVoice(13, 15);
}

void TitleController::OnEnding() {
    leaveDirectly("Ending");
}

void TitleController::OnClick_Story() {
    leaveDirectly("Load");
}

void TitleController::OnClick_Endress() {
    // Home, which makes these choices, is passed over.
    MasterStageMaster::select(Common::StageID());
    MasterSelectTextMaster::select(Common::StageID());
    MasterClearBonus::select(Common::StageID());
    MastercharacterMaster::select(gameState().SelectCharacterId);
    armSkill(kNoSkill);
    leaveDirectly("Main");
}

Routine TitleController::testSplash() {
    SplashScreen::begin("Logos/AppIcon");
    co_await waitUntil(SplashScreen::isFinished);
    co_await waitSeconds(3);
    // Leads back into the title's voice lines once this one is over.
    if (!load_wait_) after(playVoice(1, 7), &TitleController::TitleCollVoice);
}

} // namespace morvex
