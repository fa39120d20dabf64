/*
 * Writes the help pages about the game itself, one function for each topic. A topic calls the
 * Article it is given from top to bottom, and the short keys it passes are completed with that
 * page's own key. Figures come from the constants and master tables, so those parts of a page
 * follow a change of the data, while the wording stays in the text table. The helpers at the top
 * cover patterns that several topics share.
 */
#include "backend/stamina/stamina_controller.hpp"
#include "foundation/common.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/master/queries.hpp"
#include "foundation/state/resources.hpp"
#include "foundation/text/text.hpp"
#include "scenes/help/article.hpp"
#include "scenes/help/topics.hpp"
#include "screens/help/help_controller.hpp"
#include "screens/home/areas.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

// The order has to match the numbered badge pictures, as byRarity() pairs them by position: "B"
// stands under Badge_1 and "SSR" under Badge_5. The strings are also the last part of text keys.
constexpr auto kRarities = std::to_array<const char*>({"B", "N", "R", "SR", "SSR"});

/// `count` pictures with running numbers in their path.
std::vector<Picture> numbered(std::string_view stem, int count, int first = 1) {
    // `first` is the number to start from and not an offset: a count of 4 from 5 gives the numbers
    // 5, 6, 7 and 8.
    std::vector<Picture> pictures;
    for (int number = first; number < first + count; ++number) pictures.emplace_back(fmt::format("{}{}", stem, number));
    return pictures;
}

/// A table whose two columns are in the text table.
void facts(Article& page, std::initializer_list<std::string_view> keys) {
    // The key "Three" puts the text of "Three" on the left and that of "Three/Value" on the right,
    // so a new line needs both entries.
    for (const std::string_view key : keys) page.fact(page.words(key), page.words(fmt::format("{}/Value", key)));
}

/// The rarities' badges, each over the text under `key` and its name.
void byRarity(Article& page, std::string_view key) {
    page.gallery(numbered("Frames/Badge_", kRarities.size()), 58);
    // This repeats the spacing of Article::gallery() for the same number of columns, so the texts
    // stand under their badges: the pitch is 540 / 5 = 108 and the centres run from -216 to 216. A
    // change there has to be made here too.
    constexpr float kPitch = Article::kWidth / kRarities.size();
    Object& strip = kit::well(page.row(44), std::string(key), {}, {Article::kWidth, 44});
    float x = (kPitch - Article::kWidth) / 2;
    for (const char* rarity : kRarities) {
        kit::label(strip, rarity, {.text = page.words(fmt::format("{}/{}", key, rarity)), .at = {x, 0}});
        x += kPitch;
    }
}

// The value fills the "{0}" of the body; the name is looked up without it.
void iconCard(Article& page, std::string_view key, Picture icon, std::optional<double> value = {}) {
    page.card(
        {.picture = std::move(icon), .name = page.words(key), .text = page.words(fmt::format("{}/Body", key), value)});
}

} // namespace

void topic::rules(Article& page) {
    page.section("Chain", Common::GIVING_SCORE_CHAIN_COUNT, "Help/Chain");
    page.section("Clear", Common::kLastMainStage);
    page.section("Spill", Common::CONTINUE_POSSIBLE_COUNT, "Help/Spill");
    page.section("Score");
    facts(page, {"Three", "Four", "Five", "Eight"});
    page.section("Combo");
    for (const ComboRecord& step : masterTable<ComboRecord>()) {
        // A step stored with combo 0 is shown as beginning at 1.
        page.fact(page.words("Combo/From", std::max(step.combo, 1)), page.words("Combo/Within", step.maxInterVal));
    }
    page.section("Special", {}, "Help/Rainbow");
    iconCard(page, "Rainbow", "Blocks/Large/Rainbow", Common::BLOCK_TYPE_BASE_SCORE_VALUE_RAINBOW);
    iconCard(page, "Big", "Help/BigBlock", Common::BLOCK_TYPE_BASE_SCORE_VALUE_BIG);
    iconCard(page, "Bomb", "Blocks/Large/Bomb", Common::BASE_BOMB_SCORE);
    page.section("Shake");
}

void topic::skills(Article& page) {
    page.gallery(numbered("Skills/Skill_", 5), 100);
    page.section("Choose");
    page.section("Fire");
    page.section("Spend");
    page.heading("List");
    for (const CharacterSkillRecord& skill : masterTable<CharacterSkillRecord>()) {
        // The table also holds an entry that stands for having no skill, which is nothing to list.
        if (skill.skillID == Common::SKILL_ID_NOT_SKILL) continue;
        // The fields are given by position: picture, name, text and then the note, which here is
        // the gauge value across from the name.
        page.card({skill.FilePath, skill.name, skill.description, page.words("Gauge", skill.skillGaugeValue)});
    }
}

void topic::promotion(Article& page) {
    page.gallery({"Images/Character/Large/Chara_1", "Stamps/Promotion", "Images/Character/Mood/Chara_15_proud"}, 200);
    page.section("How", kStagesPerArea);
    page.section("Merit");
    page.heading("List");
    for (const CharacterRecord& rank : masterTable<CharacterRecord>()) {
        // The event character is in the same table but is left out of the list of ranks.
        if (rank.id == Common::kEventCharacter) continue;
        page.card({rank.middleSizeFilePath, rank.name,
                   page.words("Base", rank.baseScore * 100) + "\n" + page.words("Bonus", rank.bonusScore),
                   page.words("Area", rank.id)});
    }
}

void topic::coins(Article& page) {
    page.gallery({"Icons/mcoin", "Icons/mcoin", "Icons/mcoin"}, 90);
    page.paragraph("Lead");
    page.section("Earn");
    page.section("Spend");
    facts(page, {"Skill", "Continue", "Stamina", "Gacha", "PhotoFolder"});
    page.heading("Money");
    iconCard(page, "Salary", "Icons/money", Common::GACHA_PLAY_GAMEMONEY);
}

void topic::lives(Article& page) {
    // The row is fixed at four full hearts and an empty one. It does not follow kMaxStaminaNum,
    // which the texts below are given.
    page.gallery({"Icons/heart", "Icons/heart", "Icons/heart", "Icons/heart", "Icons/heart_empty"}, 80);
    page.section("Lose", StaminaController::kMaxStaminaNum);
    page.heading("Recover");
    // Dividing by 60.0 and not by 60 keeps the fraction: 90 would read "1.5" where integers would
    // give "1".
    iconCard(page, "Wait", "Icons/clock", StaminaController::kRecoveryTimePerStamina / 60.0);
    iconCard(page, "Advert", "Icons/video");
    iconCard(page, "Buy", "Icons/mcoin");
    page.section("Extra", StaminaController::kMaxStaminaNum);
}

void topic::rankings(Article& page) {
    // Second, first, third: the gallery runs from left to right, so the first medal stands in the
    // middle as on a podium.
    page.gallery({"Icons/medal_2", "Icons/medal_1", "Icons/medal_3"}, 100);
    page.paragraph("Lead");
    page.heading("Boards");
    iconCard(page, "Score", "Icons/trophy");
    iconCard(page, "Event", "Icons/party");
    iconCard(page, "Previous", "Icons/calendar");
    page.section("Rivals");
}

void topic::gacha(Article& page) {
    page.gallery({"Gacha/Machine", "Gacha/MachineEvent"}, 220);
    page.section("Draw");
    page.heading("Rarity");
    // The odds are texts, from "Odds/B" to "Odds/SSR". Nothing here works them out, so a change of
    // the real odds has to be written into the text table as well.
    byRarity(page, "Odds");
    page.section("Kinds");
    page.section("Copies");
}

void topic::collection(Article& page) {
    const auto& photos = masterTable<PhotoMasterRecord>();
    // A freshly made UserDto supplies the folder's default size, so the page tells the same number
    // whatever the player's own folder holds.
    page.section("Folder", UserDto{}.FolderMaxNum);
    page.section("Sale");
    byRarity(page, "Price");
    page.section("Slots");
    page.heading("Effects");
    // Each effect is told by the first photo that has it; 0 and 1 change nothing.
    for (const PhotoEffectNameRecord& effect : masterTable<PhotoEffectNameRecord>()) {
        // An effect that no photo has is skipped. The iterator is compared with end() before the
        // card reads from it.
        const auto photo = std::ranges::find(photos, effect.id, &PhotoMasterRecord::Effect);
        if (effect.id < 2 || photo == photos.end()) continue;
        // At a height of 132 the text gets 84 units, against 64 on a card of the default 112.
        page.card({.picture = resources().photo(photo->FilePass_S),
                   .name = effect.name,
                   .text = photo->EffectName,
                   .height = 132});
    }
}

void topic::events(Article& page) {
    page.gallery({"Events/Office_4", "Events/Office_8", "Events/Office_12"}, 124);
    page.section("Join");
    page.section("Rules");
    for (const EventGameRuleNameRecord& rule : masterTable<EventGameRuleNameRecord>()) {
        // The rule's name comes from the master table and its explanation from the text table: id
        // 3 reads "Rule_3". A new rule needs an entry in both.
        page.fact(rule.name, page.words(fmt::format("Rule_{}", rule.id)));
    }
    page.section("Photos");
    page.heading("Calendar");
    for (const EventMasterRecord& event : masterTable<EventMasterRecord>()) {
        // The last two fields are the note, built from the event's ID, and a height of 84, which
        // leaves 36 units for the name of the rule.
        page.card({event.OfficeImage, textOf(event.News_Title_TextID), event.GameRuleName,
                   page.words("Month", event.ID), 84});
    }
}

void topic::bonus(Article& page) {
    page.gallery({"Images/Character/Mood/Chara_15_joy"}, 260);
    page.section("Thanks", Common::kLastMainStage);
    page.heading("Theatre");
    Object& buttons = page.row(84);
    // The buttons are tied to the controller and not to `page`, which lives only while the page is
    // being written.
    kit::button(buttons, "OpeningButton", {.text = page.words("Opening"), .at = {-135, 0}})
        .onClick(page.help(), &HelpContoroller::OnOpening);
    kit::button(buttons, "EndingButton", {.text = page.words("Ending"), .at = {135, 0}})
        .onClick(page.help(), &HelpContoroller::OnEnding);
    page.heading("Wardrobe");
    // Rows start at 1, 5, 9 and so on while the start is not past kEventCharacter. A row always
    // asks for four pictures, so they have to exist up to the end of the last row.
    for (int first = 1; first <= Common::kEventCharacter; first += 4) {
        page.gallery(numbered("Images/Character/Large/Chara_", 4, first), 176);
    }
}

} // namespace morvex
