#pragma once

#include "foundation/master/table.hpp"

namespace morvex {

/// A playable character: one for each job rank, and the one who plays events.
struct CharacterRecord {
    static constexpr std::string_view kTable = "Character";

    int id = 0;
    std::string name;
    int rarityId = 0;
    float bonusScore = 0;
    int skillId = 0;
    int skillValue = 0;
    int skillValue2 = 0;
    float baseScore = 0;
    float baseCoin = 0;
    std::string description;
    std::string prefabName;
    std::string middleSizeFilePath;
    std::string largeSizeFilePath;
    int sortNumber = 0; ///< The place in the home screen's carousel.
    int skillGaugeValue = 0;
    int skillCoinCorrectionValue = 0;

    int GetKey() const { return id; }
    void SetData(Row row) {
        row.read(id, name, rarityId, bonusScore, skillId, kIgnored, skillValue, skillValue2, baseScore, baseCoin,
                 description, prefabName, middleSizeFilePath, largeSizeFilePath, sortNumber, skillGaugeValue,
                 skillCoinCorrectionValue);
    }
};

/// A skill item: one kind of skill in one strength.
struct CharacterSkillRecord {
    static constexpr std::string_view kTable = "CharacterSkill";

    int id = 0;
    std::string name;
    std::string description;
    std::string resourceName;
    int skillID = 0;
    int skillGaugeValue = 0;
    int skillValue = 0; ///< The strength, 1 to 3.
    int skillValue2 = 0;
    int skillCoinBaseValue = 0;
    std::string FilePath;

    int GetKey() const { return id; }
    void SetData(Row row) {
        row.read(id, name, description, resourceName, skillID, skillGaugeValue, skillValue, skillValue2,
                 skillCoinBaseValue, FilePath);
    }
};

/// A photo of the collection, by its name key.
struct PhotoMasterRecord {
    static constexpr std::string_view kTable = "PhotoMaster";

    std::string IDName;
    int ID = 0; ///< The key of the player's photo counts.
    std::string CollectionNo;
    int Rarity = 0; ///< 1 to 5: B, N, R, SR, SSR.
    int Effect = 0;
    std::string EffectName;
    std::string FilePass;
    std::string FilePass_S; ///< The small picture.
    int EventID = 0;        ///< 0 when the photo works in every event.

    std::string_view GetKey() const { return IDName; }
    void SetData(Row row) {
        row.read(IDName, ID, CollectionNo, Rarity, Effect, EffectName, kIgnored, FilePass, FilePass_S, EventID);
    }
};

/// One outcome of the character draw.
struct GachaRecord {
    static constexpr std::string_view kTable = "Gacha";

    int id = 0;
    int characterId = 0;
    int rate = 0; ///< Its weight.

    int GetKey() const { return id; }
    void SetData(Row row) { row.read(id, characterId, rate); }
};

/// Three items on offer at a stage, each with its price in coins.
struct SkillShopRecord {
    static constexpr std::string_view kTable = "SkillShop";

    int stageId = 0;
    std::array<int, 3> lineupItemId{};
    std::array<int, 3> exchangeCoin{};

    int GetKey() const { return stageId; }
    void SetData(Row row) {
        row.read(stageId, kIgnored);
        for (std::size_t i = 0; i < lineupItemId.size(); ++i) row.read(lineupItemId[i], kIgnored, exchangeCoin[i]);
    }
};

/// What a skill item costs.
struct SkillPriceRecord {
    static constexpr std::string_view kTable = "SkillPrice";

    int id = 0;
    int Price = 0;

    int GetKey() const { return id; }
    void SetData(Row row) { row.read(id, kIgnored, kIgnored, Price); }
};

/// A goal and its reward. The missions of a group are worked through by `orderNumber`.
struct MissionRecord {
    static constexpr std::string_view kTable = "Mission";

    int id = 0;
    int missionGroupId = 0;
    int orderNumber = 0;
    std::string missionName;
    std::string description;
    int givingItemTypeId = 0;
    int givingItemId = 0;
    int amount = 0;
    int conditionValue = 0;
    int conditionValue2 = 0;
    std::string givingItemDescription;

    int GetKey() const { return id; }
    void SetData(Row row) {
        row.read(id, missionGroupId, orderNumber, missionName, description, givingItemTypeId, givingItemId, amount,
                 conditionValue, conditionValue2, givingItemDescription);
    }
};

/// The missions that watch the same counter.
struct MissionGroupRecord {
    static constexpr std::string_view kTable = "MissionGroup";

    int id = 0;
    std::string missionGroupName;
    std::string description;

    int GetKey() const { return id; }
    void SetData(Row row) { row.read(id, missionGroupName, description); }
};

/// A player-facing text under a path-like key such as "Result/NextStage".
struct TextMasterRecord {
    static constexpr std::string_view kTable = "TextMaster";

    std::string id;
    std::array<std::string, 5> Language{}; ///< Japanese first, then English.

    std::string_view GetKey() const { return id; }
    void SetData(Row row) { row.read(id, Language); }
};

} // namespace morvex
