#pragma once

#include "engine/time/clock.hpp"
#include "foundation/base/singleton.hpp"

#include <optional>

namespace morvex {

/// The player's lives, of which one comes back every ten minutes, also while the game is closed. Lives bought beyond
/// the five are uses of an inventory item and go first. A play only notes what it costs; the next home entry takes it.
class StaminaController : public SingletonComponent<StaminaController> {
public:
    static constexpr int kMaxStaminaNum = 5;
    static constexpr int kRecoveryTimePerStamina = 600;
    /// The name of the catalog that sells lives, and of its item.
    static constexpr const char* kItem = "Stamina";

    /// A life is owed for a play that was lost or given up. Kept on this device until it is paid, so that a stop of
    /// the game doesn't save it.
    bool StaminaGameOverFlag = false;
    /// A play has ended, so the chosen skill item is to be used up. What it owes is written down at once.
    bool SkillUsedFlag = false;

    /// A play was lost or given up: it costs a life at the next home entry, or at the first after the next start.
    void oweLife();
    /// A play has ended: it costs a use of the chosen skill item, once.
    void owePlaysSkill();

    /// Starts the clock, once the player is logged in and the save has come. A later call counts only if it is for
    /// another account, whose lives then take the place of this device's.
    void Init();

    int NowStaminaNum() const { return nowStaminaNum_; }
    int ExcessStaminaNum() const { return excessStaminaNum_; }
    bool IsMax() const { return nowStaminaNum_ >= kMaxStaminaNum; }
    /// The time to the next life as "mm:ss"; "00:00" while the lives are full.
    std::string GetStaminaText() const;

    /// False, and nothing changes, if fewer are left.
    bool SpendStamina(int spendStaminaNum);
    /// Takes the owed life, if there is one to take.
    void StaminaGameOver();
    /// Fills the lives from a bought item, and consumes the uses that they took. What is left of it counts as extra
    /// lives from the next start. A refill bought with `spendCoins` is made by the purchase itself.
    void AddStatina();
    /// Fills the lives as an advert's reward.
    void RecoverMax();

private:
    void awake() override;
    void update() override;

    void restore();
    void takeAccountsLives();
    void fetchExcess();
    void SetLastAccess(WallTime lastAccess);
    /// The first second of the countdown, which then runs on in `update`.
    void StaminaDecrease();
    void letTimePass(std::int64_t seconds);
    /// Fills the lives, and tells how many uses of the item that took.
    int refill();
    int refillStored();
    void fill();
    void StaminaSave();
    void writePreferences() const;
    void storeLifeOwed() const;

    int nowStaminaNum_ = kMaxStaminaNum;
    int excessStaminaNum_ = 0;
    int restStaminaTime_ = kRecoveryTimePerStamina;
    /// Whose lives these are; empty until the clock starts.
    std::string account_;
    /// The real time up to which the countdown has run. The game's time scale has no say in it: a life comes back after
    /// ten minutes in the pause menu or in slow motion too.
    std::optional<double> countedTo_;
};

} // namespace morvex
