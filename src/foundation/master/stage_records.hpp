#pragma once

#include "foundation/master/table.hpp"

#include <optional>

namespace morvex {

/// What a stage asks for, which stresses fall in it and where it leads.
struct StageMasterRecord {
    static constexpr std::string_view kTable = "StageMaster";

    int id = 0;
    std::string name;
    int clearScore = 0;
    int clearCombo = 0;
    std::array<int, 6> clearStressID{}; ///< Kinds to erase; the first and the last also bound the kinds that fall.
    std::array<int, 6> clearStressDeleteNum{}; ///< How many of each.
    int clear_Skill_Count = 0;                 ///< Skill uses required.
    int stress_Appearance = 0;                 ///< How many different kinds fall.
    int NextStageID = 0;                       ///< 0 when none follows.
    int Morvex_ID = 0;                         ///< The character, that is the job rank, that belongs to the stage.

    int GetKey() const { return id; }
    void SetData(Row row) {
        row.read(id, name, kIgnored, clearScore, clearCombo);
        for (std::size_t i = 0; i < clearStressID.size(); ++i) row.read(clearStressID[i], clearStressDeleteNum[i]);
        row.read(clear_Skill_Count, stress_Appearance, NextStageID, Morvex_ID);
    }
};

/// The words of a stage's panel and pause menu, by stage id.
struct SelectTextMasterRecord {
    static constexpr std::string_view kTable = "SelectTextMaster";

    int id = 0;
    std::string stageName;
    std::string clearConditions;
    std::string clearConditions2;
    std::string scoreStandard;
    std::string scoreStandard2;
    std::string scoreAdd_1; ///< The premium-coin bonus; {0} stands for its score.

    int GetKey() const { return id; }
    void SetData(Row row) {
        row.read(id, stageName, clearConditions, clearConditions2, scoreStandard, scoreStandard2, scoreAdd_1);
    }
};

/// The names of the characters that are job ranks, from the lowest up.
inline constexpr auto kJobRanks = std::to_array<std::string_view>({
    "アルバイト",
    "アルバイトマネージャー",
    "新人社員",
    "アシスタントマネージャー",
    "サブリーダー",
    "チームリーダー",
    "アシスタントディレクター",
    "ディレクター",
    "アシスタントプロデューサー",
    "プロデューサー",
    "取締役",
    "専務",
    "副社長",
    "代表取締役社長",
    "会長",
});

/// The final scores at which a stage pays its bonuses, by stage id.
struct clear_bonusRecord {
    static constexpr std::string_view kTable = "clear_bonus";

    int id = 0;
    std::array<int, 4> clearBonus{};
    std::array<int, kJobRanks.size()> rankBonus{}; ///< In the order of kJobRanks.

    int GetKey() const { return id; }
    void SetData(Row row) {
        row.read(id, clearBonus[0], kIgnored, clearBonus[1], kIgnored, clearBonus[2], kIgnored, clearBonus[3],
                 rankBonus);
    }

    /// The rank bonus's score for the character of that name; nothing when the name is no job rank.
    std::optional<int> rankBonusOf(std::string_view characterName) const;
};

/// How fast blocks come.
struct RespawnRecord {
    static constexpr std::string_view kTable = "Respawn";

    int id = 0;
    std::string respawnName;
    float respawnScond = 0;   ///< Seconds between two blocks.
    int totalRemoveCount = 0; ///< The row applies up to this many erased blocks.

    int GetKey() const { return id; }
    void SetData(Row row) { row.read(id, respawnName, respawnScond, totalRemoveCount); }
};

/// How long a combo waits for the next erase.
struct ComboRecord {
    static constexpr std::string_view kTable = "Combo";

    int id = 0;
    std::string comboName;
    int combo = 0;         ///< The row applies from this combo on.
    float maxInterVal = 0; ///< Seconds.

    int GetKey() const { return id; }
    void SetData(Row row) { row.read(id, comboName, combo, maxInterVal); }
};

/// A set of six stress kinds.
struct StressMasterRecord {
    static constexpr std::string_view kTable = "StressMaster";

    int id = 0;
    std::array<int, 6> enemyID{};

    int GetKey() const { return id; }
    void SetData(Row row) {
        row.read(id, kIgnored);
        for (int& kind : enemyID) row.read(kIgnored, kind);
    }
};

/// A limited-time event. The texts are keys of the text table, the pictures resource paths.
struct EventMasterRecord {
    static constexpr std::string_view kTable = "EventMaster";

    int ID = 0;
    std::string StartTime;
    std::string EndTime;
    std::string News_Title_TextID;
    std::string News_Body_TextID;
    std::string OfficeImage;
    std::string MainOfficeImage;
    std::string Banner;
    int GameRule = 0; ///< What is ranked: 1 score, 2 blocks, 3 combo, 4 blocks of one kind, 5 skill uses, 6 time.
    std::array<int, 5> EnemyID{}; ///< The first and the last bound the kinds that fall.
    std::string Prize_ItemID;
    std::string GameRuleName;
    std::string Notation; ///< The unit written after a ranking value.

    int GetKey() const { return ID; }
    void SetData(Row row) {
        row.read(ID, StartTime, EndTime, News_Title_TextID, News_Body_TextID, OfficeImage, MainOfficeImage, Banner,
                 GameRule, EnemyID, Prize_ItemID, GameRuleName, Notation);
    }
};

/// The columns of the tables that only list ids.
struct IdRecord {
    int id = 0;

    int GetKey() const { return id; }
    void SetData(Row row) { row.read(id); }
};

/// The columns of the tables that give each id a name.
struct NameRecord {
    int id = 0;
    std::string name;

    int GetKey() const { return id; }
    void SetData(Row row) { row.read(id, name); }
};

/// The word on a block, by stress kind.
struct StressNameMasterRecord : NameRecord {
    static constexpr std::string_view kTable = "StressNameMaster";
};

struct EventGameRuleNameRecord : NameRecord {
    static constexpr std::string_view kTable = "EventGameRuleName";
};

struct PhotoEffectNameRecord : NameRecord {
    static constexpr std::string_view kTable = "PhotoEffectName";
};

struct testdataRecord : NameRecord {
    static constexpr std::string_view kTable = "testdata";
};

struct StressNameRecord : IdRecord {
    static constexpr std::string_view kTable = "StressName";
};

struct PostRecord : IdRecord {
    static constexpr std::string_view kTable = "Post";
};

struct PostUpRecord : IdRecord {
    static constexpr std::string_view kTable = "PostUp";
};

} // namespace morvex
