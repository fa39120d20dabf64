/*
 * Collects the numbers, ids and names that the game's parts agree on, nearly all as compile-time
 * constants. The id families are plain ints that start again from 0 or 1, so the compiler does not
 * notice when an id of one family is used for another; only the names keep them apart. The one
 * value that changes is the stage, which `StageID` hands out by reference, so whoever assigns to
 * it changes it for all.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

/// The numbers and names that several parts of the game share.
namespace morvex::Common {

/// The stage being played or about to be: the stage map and the result write it. It is 1 when a run starts.
int& StageID();

// Main stages end here and the event stage has the very next number, so a further main stage means
// moving `kEventStage` too.
inline constexpr int kLastMainStage = 150;
inline constexpr int kEventStage = 151;
// Equal to `kNoSkillItem` but independent of it: a change to one does not carry over to the other.
inline constexpr int kEventCharacter = 16;

/// The row of the table CharacterSkill, and the last place in the skill carousel, that is no skill.
inline constexpr int kNoSkillItem = 16;

// The order differs from that of the effects in SE_ID, so one cannot be computed from the other:
// bomb is 1 here and 2 there, but colour change is 2 here and 4 there. The mission groups have yet
// another order.
inline constexpr int SKILL_ID_NOT_SKILL = 0;
inline constexpr int SKILL_ID_BOMB = 1;
inline constexpr int SKILL_ID_COLOR_CHANGE = 2;
inline constexpr int SKILL_ID_DELETE_LINE = 3;
inline constexpr int SKILL_ID_BIG_BLOCK = 4;
inline constexpr int SKILL_ID_RAINBOW_BLOCK = 5;

inline constexpr int CHANGE_COLOR_SIZE_SMALL = 1;
inline constexpr int CHANGE_COLOR_SIZE_MIDDLE = 2;
inline constexpr int CHANGE_COLOR_SIZE_LARGE = 3;

inline constexpr int BLOCK_COLOR_TYPE_RED = 1;
inline constexpr int BLOCK_COLOR_TYPE_BLUE = 2;
inline constexpr int BLOCK_COLOR_TYPE_YELLO = 3;
inline constexpr int BLOCK_COLOR_TYPE_GREEN = 4;
inline constexpr int BLOCK_COLOR_TYPE_VIOLET = 5;
inline constexpr int BLOCK_COLOR_TYPE_WHITE_GRAY = 6;
inline constexpr int BLOCK_COLOR_TYPE_GRAY = 7;
inline constexpr int BLOCK_COLOR_TYPE_BLACK_GRAY = 8;
/// The colours after the named ones, for `number` 1 to 27.
constexpr int BLOCK_COLOR_TYPE_Enemy(int number) {
    // Number 1 gives 9, right after black gray, and number 27 gives 35, the same as
    // `kStressKinds`. The range is not checked: 0 would give black gray itself.
    return BLOCK_COLOR_TYPE_BLACK_GRAY + number;
}

inline constexpr int BLOCK_TYPE_NORMAL = 1;
inline constexpr int BLOCK_TYPE_BIG = 2;
inline constexpr int BLOCK_TYPE_RAINBOW = 3;
// The block types are not consecutive: 4 is not among them, and the last is 999. Code that runs
// through them has to name them rather than count up to `BLOCK_TYPE_COUNT`.
inline constexpr int BLOCK_TYPE_BOMB = 5;
inline constexpr int BLOCK_TYPE_LAST = 999;
inline constexpr int BLOCK_TYPE_COUNT = 4;
// Far above the colour numbers, which end at 35, so it cannot be mistaken for one of them.
inline constexpr int RAINBOW_SPRITE_NUMBER = 9999;

/// The stresses, kinds 1 to 35, each with its pictures.
inline constexpr int kStressKinds = 35;
/// The picture of a stress at twice its size, for one that turns.
std::string LargeStressPicture(int kind);

/// The range, upper end excluded, from which a play's stress kinds are redrawn.
inline constexpr int ChangeStres_Min_num = 0;
// As this end is excluded, a draw gives 0 to 11, twelve values.
inline constexpr int ChangeStres_Max_num = 12;

// The base values cover the normal, big and rainbow types only; the bomb has a constant of its own
// in `BASE_BOMB_SCORE`. A coin value of 0 makes any product with it 0, whatever the other factors.
inline constexpr float BLOCK_TYPE_BASE_SCORE_VALUE_NORMAL = 1.0f;
inline constexpr float BLOCK_TYPE_BASE_SCORE_VALUE_BIG = 5.0f;
inline constexpr float BLOCK_TYPE_BASE_SCORE_VALUE_RAINBOW = 3.0f;
inline constexpr float BLOCK_TYPE_BASE_COIN_VALUE_NORMAL = 0.0f;
inline constexpr float BLOCK_TYPE_BASE_COIN_VALUE_BIG = 0.0f;
inline constexpr float BLOCK_TYPE_BASE_COIN_VALUE_RAINBOW = 1.0f;

inline constexpr float BASE_BOMB_SCORE = 100.0f;
inline constexpr float DEAD_LINE_SCORE_COEFFICIENT = 100.0f;
inline constexpr int UNKOWN_SCORE_VALUE = 100;
inline constexpr int GIVING_SCORE_CHAIN_COUNT = 3;
inline constexpr int GIVING_SCORE_CHAIN_PHOTO_EFFECT_COUNT = 4;
inline constexpr int GIVING_COIN_CHAIN_COUNT = 1;
inline constexpr float GIVING_COIN_CHAIN_BASE_COEFFICIENT = 1.0f;
inline constexpr float GIVING_COIN_COMBO_BASE_VALUE = 1.0f;
// An int multiplied by this becomes a float, and converting back to int drops the fraction: 3 *
// 0.7 is about 2.1 and ends as 2.
inline constexpr float GIVING_COIN_BOMB_COEFFICIENT = 0.7f;
inline constexpr float GIVING_COIN_DEADLINE_COEFFICIENT = 1.0f;

inline constexpr float BLOCK_DISTANCE = 1.4f;
inline constexpr float SMALL_BLOCK_DISTANCE = 1.2f;
inline constexpr float DEAD_DELAY_TIME = 0.05f;
inline constexpr float ADD_FORCE_BLOCK_ATTACK = 15000.0f;
// The sign is part of the constant: both side forces are negative, unlike the one above, and the
// right one is twice the left.
inline constexpr float ADD_FORCE_LEFT_BLOCK_ATTACK = -5000.0f;
inline constexpr float ADD_FORCE_RIGHT_BLOCK_ATTACK = -10000.0f;
inline constexpr float BASE_FORCE_WITH_SHAKE = 100.0f;
// This and the next two are all 1.3 but separate, so the gravity of either block and the big
// block's scale can be tuned alone.
inline constexpr float BLOCK_DEFAULT_GRAVITY_SCALE = 1.3f;
inline constexpr float BIG_BLOCK_DEFAULT_GRAVITY_SCALE = 1.3f;
inline constexpr float BIG_BLOCK_DEFAULT_SCALE = 1.3f;
inline constexpr float BLOCK_BOMB_COLLIDER_CIRCLE = 1.0f;

inline constexpr int CONTINUE_POSSIBLE_COUNT = 1;
inline constexpr int CONTINUE_POSSIBLE_PHOTO_EFFECT_COUNT = 2;
inline constexpr float CONTINUE_RESPAWN_INTERVAL_TIME = 10.0f;

// The five names must stay distinct, since two equal ones would stand for the same place.
inline constexpr std::string_view USER_DTO_PATH = "userSave";
inline constexpr std::string_view USER_CONFIG_DTO_PATH = "userConfigSave";
inline constexpr std::string_view USER_MISSION_PATH = "userMissionPath";
inline constexpr std::string_view USER_STAGE_PATH = "userStagePath";
inline constexpr std::string_view USER_PHOTO_PATH = "userPhotoPath";

// The statuses start at 1, so an int left at 0 matches none of them.
inline constexpr int MISSION_STATUS_NOT_ACHIEVED = 1;
inline constexpr int MISSION_STATUS_ACHIEVEMENT = 2;
inline constexpr int MISSION_STATUS_ALREADY_RECEIVED = 3;
inline constexpr int MISSION_GIVING_ITEM_TYPE_CHARACTER = 1;
inline constexpr int MISSION_GIVING_ITEM_TYPE_ITEM = 2;
inline constexpr std::string_view MISSION_GIVING_ITEM_GAME_MONEY_STRING = "コイン";
inline constexpr std::string_view MISSION_NODE_PREFAB_PATH = "Prefabs/Mission/Node";

// Each id is written out rather than counted, so a new group can be added without shifting the
// others.
inline constexpr int MISSION_GROUP_ID_TOTAL_PLAY_COUNT = 1;
inline constexpr int MISSION_GROUP_ID_PLAY_SCORE = 2;
inline constexpr int MISSION_GROUP_ID_TOTAL_SCORE = 3;
inline constexpr int MISSION_GROUP_ID_PLAY_GAME_MONEY = 4;
inline constexpr int MISSION_GROUP_ID_TOTAL_GAME_MONEY = 5;
inline constexpr int MISSION_GROUP_ID_MAX_COMBO_COUNT = 6;
inline constexpr int MISSION_GROUP_ID_PLAY_BLOCK_DELETE_COUNT = 7;
inline constexpr int MISSION_GROUP_ID_TOTAL_BLOCK_DELETE_COUNT = 8;
inline constexpr int MISSION_GROUP_ID_TOTAL_BOMB_SKILL_USE_COUNT = 9;
inline constexpr int MISSION_GROUP_ID_TOTAL_BOMB_SKILL_BLOCK_DELETE_COUNT = 10;
inline constexpr int MISSION_GROUP_ID_TOTAL_COLOR_CHANGE_SKILL_USE_COUNT = 11;
inline constexpr int MISSION_GROUP_ID_TOTAL_BIG_BLOCK_SKILL_USE_COUNT = 12;
inline constexpr int MISSION_GROUP_ID_TOTAL_DELETE_LINE_SKILL_USE_COUNT = 13;
inline constexpr int MISSION_GROUP_ID_TOTAL_DELETE_LINE_SKILL_BLOCK_DELETE_COUNT = 14;
inline constexpr int MISSION_GROUP_ID_TOTAL_RAINBOW_SKILL_USE_COUNT = 15;

// Not interchangeable with the MISSION_GIVING_ITEM_TYPE ids: 1 is a character in both, but 2 is a
// coin here and an item there.
inline constexpr int GIVING_ITEM_TYPE_CHARACTER = 1;
inline constexpr int GIVING_ITEM_TYPE_COIN = 2;
inline constexpr int RECEIVED_RESULT_TYPE_SUCCESS = 1;
inline constexpr int RECEIVED_RESULT_TYPE_DUPRICATE = 2;
inline constexpr int RECEIVED_RESULT_TYPE_FAILED = 3;
inline constexpr int GACHA_PLAY_GAMEMONEY = 10000;
inline constexpr int GACHA_GIVING_ITEM_STATUS_NEW = 1;
inline constexpr int GACHA_GIVING_ITEM_STATUS_DUPRICATE = 2;

inline constexpr int VIDEO_ADS_GIVING_GAME_MONEY = 800;
inline constexpr int VIDEO_ADS_DISPLAY_PLAY_COUNT = 4;
inline constexpr int RANDOM_BACKGOURND_POSSIBILITY = 4;

/// The project's version, as the build gives it.
extern const std::string_view ANDROID_VERSION;
// Declared here and defined in common.cpp, so only that file needs the build's macro. Unlike the
// constants above, the versions cannot be used in constant expressions elsewhere.
extern const std::string_view IOS_VERSION;

/// A rank title that a play's score earns.
struct Post {
    // Where the title begins; it reaches up to the next row's score. A score of 32000 lies between
    // 25000 and 35000 and so belongs to the row at position 5. The steps are uneven, so the
    // position has to be searched for, not calculated.
    int score;
    // Views a string literal, which lasts as long as the program, so copies of a Post stay valid.
    std::string_view title;
};

/// From the lowest up, so that a title's position is its rank number.
inline constexpr auto Posts = std::to_array<Post>({
    {0, "アルバイト"},
    {5000, "アルバイトマネージャー"},
    {10000, "新人社員"},
    {15000, "アシスタントマネージャー"},
    {20000, "サブリーダー"},
    {25000, "チームリーダー"},
    {35000, "アシスタントディレクター"},
    {40000, "ディレクター"},
    {45000, "アシスタントプロデューサー"},
    {50000, "プロデューサー"},
    {60000, "取締役"},
    {70000, "専務"},
    {80000, "副社長"},
    {90000, "エグゼクティブプロデューサー"},
    {100000, "会長"},
});

} // namespace morvex::Common
