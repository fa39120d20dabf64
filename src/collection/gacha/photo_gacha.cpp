/*
 * Takes a photo draw from the confirmation to the reveal. A draw costs a ticket: OnGachaStart uses
 * one that the player holds or else buys one, then NowGacha sends the draw to the service. A known
 * photo is counted and saved first, then the album is told, and GachaAnim runs the machine before
 * PhotoInfomation shows the photo. The flag playing_gacha lets one draw run at a time, and endDraw
 * releases it after a photo, a refusal or a draw that gave nothing to show. Until then
 * playing_gacha_type must stay as set, since the later steps pick their machine by it.
 */
#include "collection/gacha/photo_gacha.hpp"

#include "backend/coins/coin_views.hpp"
#include "backend/coins/spending.hpp"
#include "backend/events/event_data.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "collection/album/collection_controller.hpp"
#include "collection/album/folder.hpp"
#include "collection/album/sale.hpp"
#include "collection/album/tiles.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/player/user_data.hpp"
#include "foundation/state/resources.hpp"
#include "foundation/text/text.hpp"

namespace morvex {
namespace {

/// Both the catalog and its one item: a ticket, which the draw uses up.
constexpr const char* kTicket = "Gacha";
/// Three voices for each rarity, from SSR down.
constexpr int kFirstRevealVoice = 351;
constexpr int kVoicesPerRarity = 3;

const char* dropTable(Gacha_Type type) {
    return type == Gacha_Type::Normal ? "Morvex_SyasinDas_N" : "Morvex_SyasinDas_E";
}

// Must be asked after the count was raised for the draw at hand: the 10th and the 20th draw earn
// the bonus, and a count of 0 would pass as well.
bool earnedBonus(const Photo& photo) {
    return timesDrawn(photo) % GachaPanellController::kCopiesPerBonus == 0;
}

void OnPhotoFuel_GachaResult(const Photo& photo) {
    setTimesDrawn(photo, timesDrawn(photo) + 1);
    if (earnedBonus(photo)) {
        requestQueue().AddUserVirtualCurrency(GachaPanellController::kBonusCoins, kFreeCoins);
        refreshCoinView();
    }
    userData().UpdateModifiedSaveData([&photo] { CollectionView::CollectionUpdate(photo); });
}

} // namespace

void GachaPanellController::beforeOpening() {
    const EventData& event = currentEvent();
    // ID 0 stands for no event, which shuts the button of the event draw.
    parts_.eventButton->setInteractable(event.ID != 0);
    parts_.eventText->setText(event.ID != 0 ? textOf("Shasindas/Event/About", textOf(event.News_Title_TextID))
                                            : textOf("Shasindas/Event/None"));
}

bool GachaPanellController::PhotoArrangement() {
    const bool full = CollectionSelectController_Folder::isFull();
    parts_.FolderMaxPanel_Gacha->setActive(full);
    return !full;
}

void GachaPanellController::OnExtendFolder() {
    parts_.FolderMaxPanel_Gacha->setActive(false);
    CollectionSelectController_Folder::Instance()->OnExtensionFolder();
}

void GachaPanellController::OnSellPhotos() {
    parts_.FolderMaxPanel_Gacha->setActive(false);
    CollectionController::Instance()->OnFadeIn();
    Collection_BuyPhoto::Instance()->OnBuyButtonFadein();
}

void GachaPanellController::OnGachaButton(Gacha_Type type) {
    if (!PhotoArrangement()) return;
    const Machine& offer = machine(type);
    offer.GachaPanel->setActive(true);
    // Price and odds are asked for separately, and each fills the open panel when its answer
    // comes. The callbacks hold a reference into parts_, hence the tie to this window.
    fetchCoinPrice(kTicket, kTicket,
                   tied(*this, [&offer](int price) { offer.priceText->setText(std::to_string(price)); }));
    requestQueue().GetGachaOdds(dropTable(type), tied(*this, [&offer](const std::array<int, kRarities>& odds) {
                                    for (int i = 0; i < kRarities; ++i)
                                        offer.oddsTexts[i]->setText(
                                            textOf("Shasindas/Odds/Percent", std::to_string(odds[i])));
                                }));
}

void GachaPanellController::OnGachaStart(Gacha_Type type) {
    // Sets the flag and tests its old value in one step, so a second press during a draw returns
    // here.
    if (std::exchange(playing_gacha, true)) return;
    playing_gacha_type = type;
    // A ticket is left over if the game was closed, or the draw cancelled, after the payment. It is used first.
    requestQueue().GetUserInventory(
        tied(*this, [this](const Inventory& inventory) { usesOf(inventory, kTicket) > 0 ? NowGacha() : BuyGacha(); }));
}

void GachaPanellController::BuyGacha() {
    spendCoins({.catalog = kTicket,
                .itemId = kTicket,
                .onBought = tied(*this, &GachaPanellController::NowGacha),
                .onRefused = tied(*this, &GachaPanellController::CanNotBuy)});
}

void GachaPanellController::CanNotBuy(Refusal why) {
    endDraw();
    parts_.GachaPopText->setText(textOf(refusalTextKey(why, "Shasindas/Pop/Not_Coin")));
    parts_.GachaPop->setActive(true);
}

void GachaPanellController::NowGacha() {
    for (const Machine& each : parts_.machines) {
        // The chosen effect is made active here, ahead of the trigger that GachaAnim sets on its
        // animator.
        each.GachaEffect->object().setActive(&each == &machine(playing_gacha_type));
    }
    parts_.BackPanelGacha->setActive(true);
    // Not tied to the window like the other callbacks: the service has drawn by now, so the photo
    // is counted even if the window is gone, and self is tested only for what is shown.
    const auto receive = [self = Ref<GachaPanellController>(*this)](const std::string& GetPhotoName) {
        const Photo* photo = masterTable<Photo>().Find(GetPhotoName);
        if (photo) OnPhotoFuel_GachaResult(*photo);
        if (self) photo ? self->onDrawn(*photo) : self->notDrawn();
    };
    requestQueue().Gacha(kPhotoCatalog, dropTable(playing_gacha_type), receive,
                         tied(*this, &GachaPanellController::endDraw));
}

// The service took the ticket for a photo that this game has no picture of, perhaps one newer than the game: the
// player is told, with the code to give when asking for help, rather than left with fewer coins and no word.
void GachaPanellController::notDrawn() {
    endDraw();
    parts_.GachaPopText->setText(refusalTextWithCode("Shasindas/Pop/UnknownPhoto", ErrorCode::MalformedAnswer));
    parts_.GachaPop->setActive(true);
}

void GachaPanellController::onDrawn(const Photo& photo) {
    CollectionController::Instance()->OnChackEnventory(&photo);
    run(GachaAnim(&photo));
}

Routine GachaPanellController::GachaAnim(const Photo* photo) {
    // Lets the requests that the count and the album put on the queue finish before the machine
    // starts.
    co_await waitUntil([] { return requestQueue().isIdle(); });
    co_await waitSeconds(0.1f);
    machine(playing_gacha_type).GachaEffect->setTrigger(machine(playing_gacha_type).trigger);
    Sound::PlaySE_GachaSpin();
    // The photo's own sound comes with the effect's flash.
    co_await waitSeconds(kEffectSeconds);
    // Takes the cover and the confirmation away before the reveal opens, and lets a new draw
    // start.
    endDraw();
    PhotoInfomation(*photo);
}

void GachaPanellController::endDraw() {
    playing_gacha = false;
    machine(playing_gacha_type).GachaPanel->setActive(false);
    parts_.BackPanelGacha->setActive(false);
}

void GachaPanellController::PhotoInfomation(const Photo& photo) {
    const Reveal& reveal = parts_.reveal;
    reveal.card.show(photo, resources().photo(photo.FilePass));
    for (int rarity = 1; rarity <= kRarities; ++rarity) reveal.glories[rarity - 1]->setActive(rarity == photo.Rarity);
    // Goes by draws, not by copies held: a photo that was sold and drawn again has a count of 2
    // and gets no mark.
    reveal.firstCopyMark->setActive(timesDrawn(photo) == 1);
    reveal.bonusNote->setActive(earnedBonus(photo));
    reveal.PhotoPanel->setActive(true);

    // The voices run from the top rarity down: it gets 351 to 353, the one below it 354 to 356.
    const int firstVoice = kFirstRevealVoice + kVoicesPerRarity * (kRarities - photo.Rarity);
    playVoice(firstVoice, firstVoice + kVoicesPerRarity - 1);
}

} // namespace morvex
