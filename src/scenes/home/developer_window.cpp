/*
 * Adds a window of test tools that fill or wipe the player's data, and its opener among the
 * options. The home scene asks for it when the developer flag is set. Each tool is a button whose
 * click is bound to a call on the user data, to a scene controller or to another window.
 */
#include "foundation/common.hpp"
#include "foundation/player/user_model.hpp"
#include "foundation/transitions/fade_controller.hpp"
#include "scenes/backend/coin_tools.hpp"
#include "scenes/home/home_scene.hpp"
#include "scenes/kit/kit.hpp"
#include "screens/home/header.hpp"
#include "screens/home/home_select_controller.hpp"

namespace morvex {
namespace {

void OnFuel(GameMoneyView& money) {
    UserModel::SetUserFuel();
    // The header stays on screen, so its view has to be told the new sum.
    money.SetGameMoney(userDto().gameMoney);
}

void OnAllFuel() {
    UserModel::SetAllUserFuel();
    // The highest cleared stage and the single stage records are filled together so that they
    // agree. Loading Home again then builds the scene from the new data.
    userDto().StageClearMaxID = Common::kLastMainStage;
    for (int stage = 1; stage <= Common::kLastMainStage; ++stage) UserModel::InsertUserStageDto(stage);
    changeScene("Home", TYPE_WIPE);
}

void OnPhotoFuel() {
    for (int photo = 1; photo <= 10; ++photo) UserModel::InsertUserPhotoDto(photo);
}

void OnFuelMission() {
    UserModel::SetFuelMission({.gameMoney = 5000,
                               .maxCombo = 100,
                               .totalEraserBlock = 1000,
                               .bombSkillBootCount = 50,
                               .bombSkillEraserBlockCount = 500,
                               .colorSkillBootCount = 50,
                               .deleteSkillBootCount = 50,
                               .deleteSkillEraserBlockCount = 500,
                               .bigSkillBootCount = 50,
                               .rainbowSkillBootCount = 50,
                               .gameMcoin = 100});
}

} // namespace

void addDeveloperWindow(Object& canvas, Object& options, const DeveloperTargets& targets) {
    auto window =
        kit::window(canvas, "DeveloperPanel", {.title = "Developer/Title", .height = 580, .color = kit::kNavy});
    auto& tools = window.root.add<Window>(window.parts());
    window.close.onClick(tools, &Window::OnFadeOut);
    kit::roundButton(options, "DeveloperButton", {.icon = "Icons/wrench", .at = {240, -218}, .color = kit::kMist})
        .onClick(tools, &Window::OnFadeIn);

    int count = 0;
    // Adds the next button and returns its click signal, so that the second pair of brackets at
    // each use binds the handler.
    const auto tool = [&](const std::string& name) -> Signal<>& {
        // Two columns, filled from left to right, with rows 98 apart. The third tool has count 2
        // and goes to the left at a height of 96; the ninth ends at -198.
        const Vec2 at{count % 2 == 0 ? -138.f : 138.f, 194 - static_cast<float>(count / 2) * 98};
        ++count;
        return kit::button(window.body, name + "Button",
                           {.label = "Developer/" + name, .at = at, .size = {264, 84}, .font = 22})
            .onClick;
    };
    tool("Fuel")(tools, [&money = targets.money] { OnFuel(money); });
    tool("AllFuel")(tools, &OnAllFuel);
    tool("PhotoFuel")(tools, &OnPhotoFuel);
    tool("FuelPlay")(tools, &UserModel::SetFuelPlay);
    tool("FuelScore")(tools, &UserModel::SetFuelScore);
    tool("FuelMission")(tools, &OnFuelMission);
    tool("DeleteAllSaveData")(tools, [] { userData().AllDeleteSaveData(); });
    tool("DirectStart")(targets.select, &HomeSelectController::OnChnageGameStar);
    // The coin window is built right here, while the tools are being bound; the click just opens
    // it.
    tool("CoinTools")(addCoinTools(canvas, targets.coins), &Window::OnFadeIn);
}

} // namespace morvex
