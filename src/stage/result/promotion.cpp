/*
 * Stages the promotion and shares a score. The ceremony starts by itself with the component: the
 * title and both pictures are filled in first, and a routine then reveals the prepared objects one
 * after another.
 */
#include "stage/result/promotion.hpp"

#include "engine/files/settings.hpp"
#include "engine/net/network.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/text/text.hpp"
#include "puzzle/play_manager.hpp"
#include "stage/rules.hpp"

namespace morvex {

void RankUpController::start() {
    CharacterClassChange();
    const int rank = currentPlay().SelectMasterCharacterDto().id;
    // The old look comes from one place lower than the new: rank 3 takes background picture 2 and
    // picture 3. Rank 0 or a list that is too short makes at() throw.
    parts_.morvexImage_bg->picture = parts_.morvexSprites_bg.at(rank - 1);
    parts_.morvexImage->picture = parts_.morvexSprites.at(rank);
    run(ceremony());
}

void RankUpController::CharacterClassChange() {
    MastercharacterMaster::select(MasterStageMaster::record().Morvex_ID);
    // Without a record the title keeps the text it already has.
    if (MastercharacterMaster::hasRecord()) parts_.RankUpText->setText(MastercharacterMaster::record().name);
}

// The waits add up to 5 seconds before the home button appears.
Routine RankUpController::ceremony() {
    kPromotionLines.play();
    parts_.rankUp_Morvex_Bg->setActive(true);
    co_await waitSeconds(1);
    parts_.rankUp_Bg->setActive(true);
    co_await waitSeconds(0.5f);
    Sound::PlaySE_Promotion();
    co_await waitSeconds(0.5f);
    parts_.rankUp_Morvex_Bg->setActive(false);
    parts_.rankUp_Morvex->setActive(true);
    co_await waitSeconds(1);
    parts_.rankUp_Base->setActive(true);
    co_await waitSeconds(1);
    parts_.rankUp_Line->setActive(true);
    Sound::PlaySE_PromotionTelop();
    co_await waitSeconds(1);
    parts_.home_ButtonPanel->setActive(true);
}

void TweetButoonControler::OnClickTweet() {
    const std::string text = textOf("Result/ShareText", std::to_string(currentPlay().Score));
    // Unescaped, a space or "&" in the text would break or cut short the query.
    network().openWebPage(settings().text("shareSite") + "/intent/tweet?text=" + escapeUrl(text));
}

} // namespace morvex
