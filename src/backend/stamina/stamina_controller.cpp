/*
 * Counts the player's lives, gives them back as real time passes, and settles what a play owes.
 * Time enters through letTimePass, first for the span away and then for whole seconds from update.
 * A changed count goes into the player's save and this device's preferences, and outside the
 * "Main" scene it is uploaded as well. Init has to come first: while account_ is empty the
 * countdown stands still, writePreferences does nothing, and a refill changes the stored values
 * instead of the members.
 */
#include "backend/stamina/stamina_controller.hpp"

#include "backend/coins/owed_uses.hpp"
#include "backend/coins/spending.hpp"
#include "backend/queue/backend_manager.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "backend/stamina/time_manager.hpp"
#include "engine/core/application.hpp"
#include "engine/files/profile.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/player/user_data.hpp"
#include "screens/skills/skill_arming.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace morvex {
namespace {

constexpr const char* kLivesKey = "Stamina";
constexpr const char* kCountdownKey = "StaminaRecoveryTime";
constexpr const char* kLastAccessKey = "LastAccessTime";
constexpr const char* kLifeOwedKey = "StaminaOwed";
constexpr const char* kTimeFormat = "%Y/%m/%d %H:%M:%S";
// Sixty frames make a second although their sum falls short of it.
constexpr double kRoundingAllowance = 1e-5;

std::string toLocalText(WallTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return (std::ostringstream() << std::put_time(&local, kTimeFormat)).str();
}

std::optional<WallTime> fromLocalText(const std::string& text) {
    std::tm local{};
    // A value of -1 lets mktime find out whether summer time applied; 0 would shift times written
    // in summer by an hour.
    local.tm_isdst = -1;
    const char* end = strptime(text.c_str(), kTimeFormat, &local);
    // strptime returns null on a mismatch, and a remaining character means there is text after the
    // time; neither is accepted.
    if (!end || *end) return std::nullopt;
    const std::time_t seconds = std::mktime(&local);
    // mktime reports failure as -1, which the first test catches along with times before 1970. The
    // second keeps the conversion to the clock's finer ticks from overflowing.
    if (seconds < 0 || seconds > std::chrono::system_clock::to_time_t(WallTime::max())) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

} // namespace

void StaminaController::awake() {
    if (!CheckInstance()) return;
    Sound::onClearStamp()(*this, &StaminaController::owePlaysSkill);
    application().onPause(*this, &StaminaController::writePreferences);
    keepOnPurchase(kItem, *this, [this] { return refill(); });
}

void StaminaController::Init() {
    // The account is set before anything else, because the saves made further down write no
    // preferences while it is empty. An empty previous account marks the first call; an equal one
    // ends the call here.
    const std::string previous = std::exchange(account_, UserDate::Instance()->AccountId);
    if (previous == account_) return;
    if (!previous.empty()) return takeAccountsLives();

    // A newly created account skips what this device has stored and starts from the defaults, five
    // lives and a full countdown.
    if (!CommContoller::Instance()->NewlyCreated()) restore();
    StaminaDecrease();
    TimeManager::Instance()->logDrift();
}

void StaminaController::restore() {
    const Preferences& stored = preferences();
    nowStaminaNum_ = std::clamp(stored.getInt(kLivesKey, userDto().LastStamina), 0, kMaxStaminaNum);
    restStaminaTime_ = std::clamp(stored.getInt(kCountdownKey, kRecoveryTimePerStamina), 0, kRecoveryTimePerStamina);
    // Comes after the count and the countdown, since it lets the time away run against both.
    // Without a readable time the span is zero.
    SetLastAccess(fromLocalText(stored.getString(kLastAccessKey)).value_or(clocks().wallNow()));
    StaminaGameOverFlag = stored.getInt(kLifeOwedKey) > 0;
    // After a crash the service may hold an older count than this device.
    if (userDto().LastStamina != nowStaminaNum_) StaminaSave();
    fetchExcess();
}

void StaminaController::takeAccountsLives() {
    nowStaminaNum_ = std::clamp(userDto().LastStamina, 0, kMaxStaminaNum);
    // The stored countdown and last access belong to the earlier account, so the countdown starts
    // anew and no time away is credited.
    restStaminaTime_ = kRecoveryTimePerStamina;
    writePreferences();
    fetchExcess();
}

void StaminaController::fetchExcess() {
    // Until the answer comes there are no extra lives, so a life spent meanwhile comes off the
    // regular count.
    excessStaminaNum_ = 0;
    run(BackendManager::Instance()->GetUserInventoryCount(kItem,
                                                          tied(*this, [this](int uses) { excessStaminaNum_ = uses; })));
}

void StaminaController::SetLastAccess(WallTime lastAccess) {
    const auto away = std::chrono::duration_cast<std::chrono::seconds>(clocks().wallNow() - lastAccess);
    // If the device's clock was put back, the span is negative and counts as zero.
    letTimePass(std::max<std::int64_t>(away.count(), 0));
}

void StaminaController::StaminaDecrease() {
    // Setting countedTo_ is what lets update begin to count.
    countedTo_ = clocks().realNow();
    letTimePass(1);
}

void StaminaController::update() {
    if (!countedTo_) return;
    // Only whole seconds are taken, and countedTo_ moves on by just those: after 2.4 seconds, 2
    // are counted and 0.4 stay for the next time.
    const double seconds = std::floor(clocks().realNow() - *countedTo_ + kRoundingAllowance);
    if (seconds < 1) return;
    *countedTo_ += seconds;
    letTimePass(static_cast<std::int64_t>(seconds));
}

void StaminaController::letTimePass(std::int64_t seconds) {
    const int before = nowStaminaNum_;
    std::int64_t rest = restStaminaTime_ - seconds;
    // Each pass gives one life and adds its ten minutes. With 1 life, 100 seconds left and 800
    // passed, the rest goes from -700 to -100 to 500, which leaves 3 lives and 500 seconds.
    for (; rest <= 0 && !IsMax(); rest += kRecoveryTimePerStamina) ++nowStaminaNum_;
    // Full lives hold the countdown at 600, so the first life spent takes the whole ten minutes to
    // return. Otherwise the rest lies between 1 and 600 and fits an int, however long the time
    // away was.
    restStaminaTime_ = IsMax() ? kRecoveryTimePerStamina : static_cast<int>(rest);
    if (nowStaminaNum_ != before) StaminaSave();
}

std::string StaminaController::GetStaminaText() const {
    const int seconds = IsMax() ? 0 : restStaminaTime_;
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

bool StaminaController::SpendStamina(int spendStaminaNum) {
    if (nowStaminaNum_ < spendStaminaNum) return false;
    // Extra uses go first; the regular count and its countdown then stay as they are.
    if (excessStaminaNum_ > 0) {
        oweUse(kItem);
        consumeOwedUses();
        excessStaminaNum_ -= spendStaminaNum;
    } else {
        nowStaminaNum_ -= spendStaminaNum;
        StaminaSave();
    }
    // Reached only when a life was really taken, so a debt that can't be paid yet remains for the
    // next attempt.
    StaminaGameOverFlag = false;
    storeLifeOwed();
    return true;
}

void StaminaController::oweLife() {
    StaminaGameOverFlag = true;
    storeLifeOwed();
}

void StaminaController::owePlaysSkill() {
    // exchange returns the earlier value, so further calls while the flag is up owe nothing more.
    if (!std::exchange(SkillUsedFlag, true)) oweArmedSkill();
}

void StaminaController::storeLifeOwed() const {
    Preferences& stored = preferences();
    // The key exists only while a life is owed; paying removes it.
    StaminaGameOverFlag ? stored.setInt(kLifeOwedKey, 1) : stored.remove(kLifeOwedKey);
    stored.save();
}

void StaminaController::StaminaGameOver() {
    if (StaminaGameOverFlag) SpendStamina(1);
}

void StaminaController::AddStatina() {
    CommContoller::Instance()->ConsumeItem(kItem, refill());
}

int StaminaController::refill() {
    if (account_.empty()) return refillStored();
    // Has to be worked out before fill() raises the count: with 3 lives it is 2, which AddStatina
    // then consumes from the item.
    const int taken = kMaxStaminaNum - nowStaminaNum_;
    fill();
    return taken;
}

// The start reads the lives from here once the player's data has come.
int StaminaController::refillStored() {
    Preferences& stored = preferences();
    // Without a stored count the lives pass for full and the refill takes no uses; a stored 1
    // gives 4.
    const int before = std::clamp(stored.getInt(kLivesKey, kMaxStaminaNum), 0, kMaxStaminaNum);
    stored.setInt(kLivesKey, kMaxStaminaNum);
    stored.setInt(kCountdownKey, kRecoveryTimePerStamina);
    stored.save();
    return kMaxStaminaNum - before;
}

void StaminaController::RecoverMax() {
    Sound::PlaySE_FullReCovery();
    fill();
}

void StaminaController::fill() {
    nowStaminaNum_ = kMaxStaminaNum;
    restStaminaTime_ = kRecoveryTimePerStamina;
    StaminaSave();
}

void StaminaController::StaminaSave() {
    // Must precede writePreferences, which stores this field and not nowStaminaNum_.
    userDto().LastStamina = nowStaminaNum_;
    userData().SaveUserDto();
    writePreferences();
    // An upload puts up the request overlay, which would take the touches of a play.
    if (scenes().activeName() != "Main") userData().UpdateModifiedSaveData();
}

void StaminaController::writePreferences() const {
    // Until the stored lives have been read, ours are only the defaults.
    if (account_.empty()) return;
    Preferences& stored = preferences();
    // The time and the countdown must be written together, as restore subtracts the time away from
    // that countdown: 400 seconds left and 150 away give 250.
    stored.setString(kLastAccessKey, toLocalText(clocks().wallNow()));
    stored.setInt(kLivesKey, userDto().LastStamina);
    stored.setInt(kCountdownKey, restStaminaTime_);
    stored.save();
}

} // namespace morvex
