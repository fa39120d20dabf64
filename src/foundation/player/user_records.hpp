#pragma once

#include <algorithm>
#include <deque>
#include <vector>

namespace morvex {

struct UserCharacterDto {
    int characterId = 0;
};

/// The player record: coins, totals over all plays, bests of one play, and how far the player has come.
struct UserDto {
    int gameMoney = 0;
    int bestScore = 0;
    int totalBombSkillCount = 0;
    int totalColorChangeSkillCount = 0;
    int totalDeleteLineSkillCount = 0;
    int totalBigBlockSkillCount = 0;
    int totalRainbowBlockSkillCount = 0;
    int totalBombSkillEraserBlockCount = 0;
    int totalDeleteLineSkillEraserBlockCount = 0;
    int totalScore = 0;
    int bestGameMoney = 0;
    int totalGameMoney = 0;
    int bestEraserBlock = 0;
    int totalEraserBlock = 0;
    int totalPlay = 0;
    int bestMaxCombo = 0;
    int selectCharacterId = 1;
    int gameMcoin = 0;
    int totalGameMcoin = 0;
    int StageClearMaxID = 1; ///< The stage after the best clear.
    std::vector<UserCharacterDto> CharacterList;
    int FolderMaxNum = 36; ///< How many photos the collection holds.
    int LastStamina = 5;
};

struct UserConfigDto {
    float seVolume = 1;
    float bgmVolume = 1;
    float voiceVolume = 1;
};

struct UserMissionDto {
    int missionId = 0;
    int status = 0; ///< One of Common::MISSION_STATUS_*.
};

/// An unlocked stage and the medals, numbered 1 to 4, taken on it.
struct UserStageDto {
    int stageId = 0;
    int MCoinCount = 0;

    bool GetStageClearMCoin(int medal) const { return MCoinCount >= medal; }
    void SetStageClearMCoin(int medal) { MCoinCount = std::max(MCoinCount, medal); }
};

struct UserPhotoDto {
    int PhotoID = 0;
    int PhotoCount = 0; ///< Copies ever drawn.
};

/// Entries by the id they carry, in the order in which the ids first came, which is the order they are stored in.
/// Adding an entry leaves the others where they are in memory.
template <class Dto, int Dto::*Id>
class DtoDictionary {
public:
    Dto* find(int id) {
        const auto found = std::ranges::find(entries_, id, Id);
        return found == entries_.end() ? nullptr : &*found;
    }
    bool contains(int id) const { return std::ranges::find(entries_, id, Id) != entries_.end(); }

    /// Adds the entry, or puts it in the place of the one with the same id.
    Dto& set(const Dto& entry) {
        Dto* const existing = find(entry.*Id);
        return existing ? *existing = entry : entries_.emplace_back(entry);
    }

    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::deque<Dto> entries_;
};

using UserMissionList = std::vector<UserMissionDto>;
using UserStageDictionary = DtoDictionary<UserStageDto, &UserStageDto::stageId>;
using UserPhotoDictionary = DtoDictionary<UserPhotoDto, &UserPhotoDto::PhotoID>;

} // namespace morvex
