#pragma once

#include "foundation/master/table.hpp"

namespace morvex {

enum class VoiceTypes {
    VoiceType,
    CompanyCall,
    TitleCall,
    SaveFileSelect,
    TutorialCall,
    MissionStartCall,
    GroundReturn,
    HighScoreCall,
    DigSoil,
    EmergencySituationCall,
    FuelDisappeared,
    TempRises,
    Damaged,
    DeepArrival,
    CargoFull,
    MissionClear,
    StartRoulette,
    RouletteResult,
    BuyItem,
    GetItem,
    GameOver,
    Completed,
    BGM,
    SE,
};

enum class VoiceConditionTypes { None, Equals, ValueUp, ValueDown };

// A sheet spells these by the enumerator's name.
void parseCell(std::string_view cell, VoiceTypes& field);
void parseCell(std::string_view cell, VoiceConditionTypes& field);

/// The columns that the music table and the voice table share.
struct ClipRecord {
    int ID = 0;
    std::string AudioClip; ///< The clip's resource path.
    VoiceTypes VoiceType{};
    VoiceConditionTypes ConditionType{};
    int Value = 0;
    float Pitch = 0;
    float Volume = 0;
    int Priority = 0; ///< While the clip plays, one of lower priority is dropped.
    bool Loop = false;
    float LoopStart = 0;
    float LoopEnd = 0;
    std::string Area;

    int GetKey() const { return ID; }
    void SetData(Row row) {
        row.read(ID, AudioClip, VoiceType, ConditionType, Value, Pitch, Volume, Priority, Loop, LoopStart, LoopEnd,
                 Area);
    }
};

struct SoundMasterRecord : ClipRecord {
    static constexpr std::string_view kTable = "SoundMaster";
};

struct VoiceMasterRecord : ClipRecord {
    static constexpr std::string_view kTable = "VoiceMaster";
};

} // namespace morvex
