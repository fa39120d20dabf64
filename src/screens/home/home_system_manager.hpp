#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

/// The home scene's manager. It fills in the balances, and opens each window together with what the heroine has to say
/// about it.
class HomeSystemManager : public SingletonComponentFast<HomeSystemManager> {
public:
    void OnRule();
    void OnOption();
    /// The stage panel, for Common::StageID.
    void OnStageSelect();

    /// With full lives the heroine only says so.
    void OnLife();

    void OnSetSkill();
    void OnSkillShop();

    void OnHelp();

    void OnRanking();
    void OnNotice();
    /// Takes an outside ranking service's JSON message, for the developer's view of it.
    void GetRankingCallback(std::string_view message);

    void OnGacha();
    void OnCollection();

private:
    void start() override;
};

} // namespace morvex
