/*
 * Plays the photo album through its buttons: tabs, sales, extensions of the folder, and the slots
 * whose photos change the rules of a play. A test sets what the service holds, launches the game
 * and presses named buttons, then compares the screen with the items and balances at the service.
 * Faults on the connection spoil chosen calls, after which the test retries, cancels or kills the
 * game. However a deal is interrupted, each copy must be given up once and paid for once.
 */
#include "backend/queue/comm_contoller.hpp"
#include "backend/queue/connection.hpp"
#include "engine/ui/image.hpp"
#include "foundation/player/user_data.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
#include "support/photo_test.hpp"

namespace morvex {
namespace {

using testing::Each;
using testing::ElementsAre;

// Photos by what the tests need of them. The tests' date lies in April.
constexpr const char* kPlain = "Photo001";
// In a slot its effect is number 4, and a play then starts with a SetChainCount of 4 instead of 3.
constexpr const char* kChainOfFour = "Photo049";
// Sells for 2 MF, between the 1 of kPlain and the 3 of kSSR; the expected balances below are sums
// of these.
constexpr const char* kSR = "Photo069";
constexpr const char* kSSR = "Photo082";
// Its effect does not count in April, so in a slot it shows its picture but has effect 0.
constexpr const char* kOfJanuary = "Photo095";
constexpr const char* kOfApril = "Photo110";

class AlbumJourney : public PhotoTest {
protected:
    // `prepare` is handed to the launch, for changes to the user's data that must be in place
    // before the album opens.
    void openHolding(const Counts& photos, const Counts& balances = {}, const std::function<void()>& prepare = {}) {
        launchHolding(photos, balances, prepare);
        press("CollectionButton");
    }

    void enterSale() {
        press("MenuButton");
        press("SaleButton");
    }

    // Pressing the slot arms it, and the tile pressed next fills it.
    void place(int slot, std::string_view tile) {
        press(fmt::format("Slot{}/SlotButton", slot));
        press(tile);
    }

    /// Confirms the deal that `prepare` leads up to, again and again: each of its calls is spoilt in turn, both before
    /// and after it reaches the service.
    void withEachCallFailing(const std::function<void()>& prepare, const std::function<void()>& check) {
        // With a lost answer the service has done the work but the game sees a failure, so a retry
        // must not do it twice.
        for (const bool answerLost : {false, true}) {
            // `failures` starts at 1 only to enter the loop. The fault moves one call further each
            // round, until a round ends without a failure because the fault lies beyond the deal's
            // last call.
            for (int skip = 0, failures = 1; failures > 0; ++skip) {
                SCOPED_TRACE(fmt::format("call {}, answer lost: {}", skip, answerLost));
                // Has to restore the same holdings each time, as the round before has completed
                // the deal.
                prepare();
                auto& faults = serviceConnection().faults();
                answerLost ? faults.loseAnswers(1, skip) : faults.fail(1, ErrorCode::ServiceUnavailable, skip);
                press("YesButton");
                for (failures = 0; CommContoller::Instance()->hasFailed(); ++failures) press("RetryButton");
                // Clears a fault that was not reached, which would otherwise hit a call of the
                // next round.
                faults.fail(0, ErrorCode::Success);
                // A round without failure is accepted only from skip 4 on, so the deal must make
                // at least four calls; fewer would mean that the faults missed it.
                EXPECT_TRUE(failures > 0 || skip > 3) << "the deal makes more calls than that";
                check();
            }
        }
    }

    // `below` may stand anywhere in the object's path, so "/" accepts a picture anywhere beneath a
    // root.
    static bool shows(std::string_view pictureName, std::string_view below) {
        return static_cast<bool>(scenes().findIf([&](Object& object) {
            const auto image = object.get<Image>();
            return image && image->picture.name() == pictureName && object.path().find(below) != std::string::npos;
        }));
    }
};

TEST_F(AlbumJourney, ThePlayerLeafsThroughTheTabsAndLooksAtAPhoto) {
    openHolding({});
    shot("album_empty");
    Counts held;
    // Holds every fourth photo, one to three copies of each: Photo005 gets 5 % 3 + 1 = 3, the
    // count the catalogue shows later.
    for (int id = 1; id <= 150; id += 4) held[fmt::format("Photo{:03}", id)] = id % 3 + 1;
    // Photo002 is not among those held, so it stands for one that was drawn and has since gone.
    openHolding(held, {}, [] { setTimesDrawn(photo("Photo002"), 4); });
    shot("album_folder");
    EXPECT_EQ(timesDrawn(photo("Photo005")), 1) << "a photo that is held counts as drawn";
    // Counting a held photo as drawn must not by itself mark the data as changed.
    EXPECT_FALSE(userData().photoDataModified());

    press("Photo005");
    EXPECT_TRUE(sees(photo("Photo005").EffectName));
    shot("album_detail");
    press("PhotoFrame");
    EXPECT_TRUE(shows("P005.png", "BigPhoto"));
    shot("album_big");
    press("BigPhoto/CloseButton");
    press("PhotoPanel/CloseButton");

    press("RareTabButton");
    EXPECT_FALSE(canTap("LeftArrow"));
    shot("album_rarity");
    // The first rarity is already open, so one press fewer than there are rarities reaches the
    // last.
    for (int page = 1; page < kRarities; ++page) press("RightArrow");
    EXPECT_FALSE(canTap("RightArrow"));
    EXPECT_TRUE(canTap("Photo001"));

    press("IDTabButton");
    shot("album_catalogue");
    EXPECT_EQ(textAt("Photo005/Count/Text"), "3");
    // Three copies are held, but holding them only implies that the photo was drawn once.
    EXPECT_EQ(textAt("Photo005/Drawn/Text"), "1回");
    EXPECT_TRUE(shows("P002_s.png", "Collection_ID")) << "drawn, though none is left";
    EXPECT_EQ(textAt("Photo002/Count/Text"), "0");
    EXPECT_EQ(textAt("Photo002/Drawn/Text"), "4回");
    // A photo neither held nor drawn shows no picture and no number of draws.
    EXPECT_FALSE(shows("P003_s.png", "Collection_ID"));
    EXPECT_EQ(textAt("Photo003/Drawn/Text"), "");
    press("Photo002");
    // The details of a photo that is no longer held can be opened, but not its large picture.
    EXPECT_FALSE(canTap("PhotoFrame"));

    press("CollectionPanel/CloseButton");
    press("CollectionButton");
    EXPECT_TRUE(canTap("MenuButton")) << "it opens on the folder";
}

TEST_F(AlbumJourney, EveryCopyHasATileThatScrollingReachesAndOnlyThoseInViewAreBuilt) {
    // Far beyond the capacity of 36, yet each of the 321 copies still gets a tile.
    openHolding({{kPlain, 320}, {kSSR, 1}});
    EXPECT_TRUE(sees("所持数:321/36"));
    const auto hasFace = [](const auto& tile) { return static_cast<bool>(tile->object().template get<TileFace>()); };
    EXPECT_LE(std::ranges::count_if(folder().tiles(), hasFace), 16);
    // Each swipe moves the list up by 400 and is given a second to come to rest. The limit of 40
    // ends the loop if the tile never comes into reach.
    for (int swipe = 0; swipe < 40 && !canTap(kSSR); ++swipe) {
        game().swipe({320, 860}, {320, 460});
        seconds(1);
    }
    EXPECT_FALSE(shows("P082.png", "/"));
    press(kSSR);
    EXPECT_TRUE(shows("P082.png", "PhotoFrame"));
}

TEST_F(AlbumJourney, ASaleIsExactWhicheverCallFails) {
    openHolding({});
    const auto chooseFour = [&] {
        // Puts the service back to the same start for every round; the folder then has to read the
        // inventory again to show it.
        setHoldings({{kPlain, 3}, {kSR, 1}, {kSSR, 1}}, {{"MF", 0}});
        CollectionController::Instance()->OnChackEnventory();
        settle();
        enterSale();
        // Tiles 0 to 2 are the plain copies, 3 the SR and 4 the SSR. Leaving out tile 2 keeps one
        // plain copy, and the sale brings 1 + 1 + 2 + 3 = 7.
        for (const int tile : {0, 1, 3, 4}) tapFolderTile(tile);
        press("BuyButton");
    };
    const auto check = [&] {
        EXPECT_EQ(items(), (Counts{{kPlain, 1}}));
        EXPECT_EQ(balances(), (Counts{{"MF", 7}}));
        EXPECT_TRUE(sees("所持数:1/36"));
        EXPECT_EQ(textAt("Header/Mcoin/Text"), "7");
    };
    withEachCallFailing(chooseFour, check);
    press("RareTabButton");
    EXPECT_FALSE(canTap(kSSR));
    // The rounds have given the photo back and sold it many times, and none of that counts as
    // another draw.
    EXPECT_EQ(timesDrawn(photo(kSSR)), 1);
}

// Killed with a call of the sale unanswered, the game starts again and ends the sale that the player saw: every copy
// given up, and each paid for once.
TEST_F(AlbumJourney, ASaleThatAKillCutsShortEndsAtTheNextStart) {
    // For each copy the inventory read, the consumption and the payment.
    for (int call = 0; call < 9; ++call) {
        // Three copies at three calls each make nine. Counted from zero, call 5 is the payment for
        // the second copy.
        for (const bool answerLost : {false, true}) {
            SCOPED_TRACE(fmt::format("killed at call {}, answer lost: {}", call, answerLost));
            openHolding({{kPlain, 1}, {kSR, 1}, {kSSR, 1}}, {{"MF", 0}});
            enterSale();
            for (const int tile : {0, 1, 2}) tapFolderTile(tile);
            press("BuyButton");
            auto& faults = serviceConnection().faults();
            answerLost ? faults.loseAnswers(1, call) : faults.fail(1, ErrorCode::ServiceUnavailable, call);
            press("YesButton");
            ASSERT_TRUE(CommContoller::Instance()->hasFailed());
            // The failure is still on the screen, so the sale is neither retried nor cancelled
            // when the game dies.
            crash();

            // The first start finishes the sale, and the second shows that it is not finished
            // again: the balance stays at 1 + 2 + 3 = 6.
            for (int start = 0; start < 2; ++start) {
                launchAt("Home");
                EXPECT_EQ(textAt("Header/Mcoin/Text"), "6");
                EXPECT_EQ(items(), Counts{});
                EXPECT_EQ(balances(), (Counts{{"MF", 6}}));
            }
            press("CollectionButton");
            EXPECT_TRUE(sees("所持数:0/36"));
        }
    }
}

TEST_F(AlbumJourney, APaymentForASoldCopyThatThePlayerCancelsIsMadeAtTheNextStart) {
    openHolding({{kSSR, 2}}, {{"MF", 0}});
    enterSale();
    tapFolderTile(0);
    press("BuyButton");
    // The inventory read, the consumption, then the payment.
    serviceConnection().faults().fail(1, ErrorCode::ItemNotFound, /*skip=*/2);
    press("YesButton");
    // The copy is already consumed when the payment is refused, so cancelling leaves 3 MF owed.
    press("CancelButton");
    EXPECT_EQ(items(), (Counts{{kSSR, 1}}));
    // Enough calls for the service to forget the answers to the sale's.
    for (int call = 0; call < 40; ++call) CommContoller::Instance()->AddUserVirtualCurrency(1, "MF");
    // Takes back the forty coins just added, so that only the payment for the copy can change the
    // balance.
    CommContoller::Instance()->SubtractUserVirtualCurrency(40, "MF");
    settle();
    quit();

    launchAt("Home");
    EXPECT_EQ(items(), (Counts{{kSSR, 1}})) << "the copy is given up once";
    // The 3 MF for one SSR, made up for at this start without consuming the second copy.
    EXPECT_EQ(balances(), (Counts{{"MF", 3}}));
    EXPECT_EQ(textAt("Header/Mcoin/Text"), "3");
}

TEST_F(AlbumJourney, OnlyWhatIsShownAsSelectedAndReallyHeldIsSoldAndTenAtMost) {
    openHolding({{kPlain, 11}, {kSSR, 1}}, {{"MF", 0}});
    enterSale();
    // Tile 11 is the SSR, behind the eleven plain ones. Closing the panel drops this selection;
    // were it kept, the SSR would be sold further down.
    tapFolderTile(11);
    press("BuyButton");
    press("PhotoBuyPanel/CloseButton");

    enterSale();
    for (int tile = 0; tile < 11; ++tile) tapFolderTile(tile);
    press("BuyButton");
    EXPECT_TRUE(sees(textOf("Collection/Sale/TooMany")));
    press("NotBuyPhotoPanel/CloseButton");
    // Tapping a selected tile again takes it out, which leaves ten of the eleven.
    tapFolderTile(5);
    shot("album_sale");
    press("BuyButton");
    shot("album_sale_confirmation");

    setHoldings({{kPlain, 8}, {kSSR, 1}}); // Three were sold on another device.
    press("YesButton");
    // Ten were selected but only eight are left at the service, so eight are sold and paid for,
    // and the SSR that was not selected stays.
    EXPECT_EQ(items(), (Counts{{kSSR, 1}}));
    EXPECT_EQ(balances(), (Counts{{"MF", 8}}));
    EXPECT_EQ(folder().PagePhotoNum(), 1);
}

TEST_F(AlbumJourney, AnExtensionIsExactWhicheverCallFails) {
    openHolding({});
    const auto offer = [&] {
        // The price is 5, which neither currency covers alone: both MF and three of the MC go,
        // leaving 1 MC. Setting no items also removes the extension bought in the round before.
        setHoldings({}, {{"MF", 2}, {"MC", 4}});
        userDto().FolderMaxNum = 36;
        press("ExtensionFolderButton");
    };
    const auto check = [&] {
        EXPECT_EQ(items(), (Counts{{"PhotoFolder_12", 1}}));
        EXPECT_EQ(balances(), (Counts{{"MC", 1}}));
        // Closes the answer so that the next round can press the extension button again.
        press("CollectionPop/CloseButton");
        EXPECT_TRUE(sees("所持数:0/48"));
    };
    withEachCallFailing(offer, check);
    // The larger folder must come back after a restart and not just live in the running game.
    launchAt("Home");
    EXPECT_EQ(userDto().FolderMaxNum, 48);
}

TEST_F(AlbumJourney, ARefusedExtensionThatThePlayerCancelsSaysSoAndCostsNothing) {
    openHolding({}, {{"MF", 2}, {"MC", 4}});
    press("ExtensionFolderButton");
    // The balances, the payment, the loan, then the purchase.
    serviceConnection().faults().fail(1, ErrorCode::WrongPrice, /*skip=*/3);
    press("YesButton");
    // A refusal with no words of its own is still told in words, its code's name only beneath them.
    EXPECT_TRUE(sees("申請を受け付けられませんでした。\n（WrongPrice）"));
    shot("request_refused");
    press("CancelButton");
    EXPECT_TRUE(sees(textOf("Purchase/Pop/Cancelled")));
    shot("album_extension_cancelled");
    press("CollectionPop/CloseButton");
    EXPECT_TRUE(sees("所持数:0/36"));
    // The purchase is refused after the coins were taken and the loan made, so cancelling has to
    // undo both, down to the split between the two currencies.
    EXPECT_EQ(balances(), (Counts{{"MC", 4}, {"MF", 2}}));
    EXPECT_EQ(items(), Counts{});
}

TEST_F(AlbumJourney, TheFolderGrowsOnlyForCoinsAndOnlyToThreeHundred) {
    // 288 is one extension of 12 below the limit of 300, and 4 MF is one short of the price of 5.
    openHolding({}, {{"MF", 4}}, [] { userDto().FolderMaxNum = 288; });
    press("ExtensionFolderButton");
    shot("album_extension");
    press("YesButton");
    EXPECT_TRUE(sees(textOf("Collection/Extention/Pop/Not_Coin")));
    press("CollectionPop/CloseButton");

    setHoldings({}, {{"MF", 10}});
    press("ExtensionFolderButton");
    press("YesButton");
    press("CollectionPop/CloseButton");
    // At 300 the button opens the notice of the limit instead of an offer, so only the first
    // extension is paid: 10 - 5 = 5.
    press("ExtensionFolderButton");
    press("FolderMaxPop/CloseButton");
    EXPECT_TRUE(sees("所持数:0/300"));
    EXPECT_EQ(balances()["MF"], 5);
}

TEST_F(AlbumJourney, ASlotHasTheEffectOfThePhotoItShowsOrNone) {
    openHolding({{kPlain, 1}, {kChainOfFour, 2}, {kSSR, 1}, {kOfJanuary, 1}, {kOfApril, 1}});
    const GameSystemManager& state = gameState();
    place(1, kOfApril);
    place(2, kChainOfFour);
    // The name leads to the copy that already lies in slot 2, so this does not fill slot 3 but
    // leaves it waiting for a photo.
    place(3, kChainOfFour);
    EXPECT_THAT(state.PhotoEffectNum_, ElementsAre(12, 4, 0, 0, 0)) << "one copy fills one slot";
    // Tile 2 is the second copy, behind the plain photo and the first copy. No slot button is
    // pressed before it.
    tapFolderTile(2);
    EXPECT_THAT(state.PhotoEffectNum_, ElementsAre(12, 4, 4, 0, 0)) << "the slot was still armed";
    EXPECT_EQ(textAt("Slot1/Band/Text"), "スキルゲージ\n2倍");

    for (const char* withoutEffect : {kPlain, kOfJanuary}) {
        place(4, kSSR);
        // PhotoEffectNum has the effect of the photo placed last, while PhotoEffectNum_ has one
        // entry for each slot, slot 4 at index 3.
        EXPECT_EQ(state.PhotoEffectNum, 17);
        place(4, withoutEffect);
        EXPECT_EQ(state.PhotoEffectNum_[3], 0);
        EXPECT_EQ(state.PhotoEffectNum, 0);
        // A photo without effect still fills the slot and shows there.
        EXPECT_TRUE(state.SetPhotoImage_[3]);
    }

    press("Slot2/SlotButton");
    shot("album_slots");
    // Frees the first copy, which can then go into slot 5 while slot 3 keeps the second.
    press("Slot2/RemoveButton");
    place(5, kChainOfFour);
    EXPECT_THAT(state.PhotoEffectNum_, ElementsAre(12, 0, 4, 0, 4));

    press("Slot2/SlotButton");
    press("IDTabButton");
    press("FolderTabButton");
    // Opens the photo's panel instead of filling slot 2, because changing the tab has disarmed it.
    press(kSSR);
    press("PhotoPanel/CloseButton");
    enterSale();
    place(2, kSSR);
    EXPECT_FALSE(state.SetPhotoImage_[1]) << "another tab disarms, and sale mode arms nothing";
    press("CancelButton");

    press("MenuButton");
    shot("album_menu");
    press("EmptySlotsButton");
    EXPECT_THAT(state.PhotoEffectNum_, Each(0));
    EXPECT_THAT(state.SetPhotoImage_, Each(Picture{}));
    // With the slots empty, the chain length is back at its usual 3.
    EXPECT_EQ(state.SetChainCount, 3);
}

TEST_F(AlbumJourney, APlacedPhotoShowsInTheEventPlayAndChangesItsRules) {
    openHolding({{"Photo070", 1}});
    place(2, "Photo070");
    press("CollectionPanel/CloseButton");
    press("EventBanner");
    press("Stage151");
    EXPECT_TRUE(shows("P070_s.png", "StagePanel"));
    shot("album_stage_panel");
    tap("PlayButton");
    waitForScene("Main");
    EXPECT_TRUE(shows("P070_s.png", "Start"));
    shot("album_start_panel");
    waitUntil([&] { return game().play()->state == "GAME"; }, "the play");
    // The effect of Photo070, which the slot's band describes as three continues.
    EXPECT_EQ(gameState().PhotoContinuePossibleCount, 3);
    press("PauseButton");
    EXPECT_TRUE(shows("P070_s.png", "PausePanel"));
    shot("album_pause_panel");

    // The slots are kept outside the scene, so they survive the play and the return to Home.
    scenes().load("Home");
    waitForScene("Home");
    press("CollectionButton");
    EXPECT_TRUE(shows("P070_s.png", "Slot2"));
    EXPECT_EQ(textAt("Slot2/Band/Text"), "コンティ\nニュー3回");
}

TEST_F(AlbumJourney, ASlotShowsAndAppliesOnlyAPhotoThatIsHeldAndEachCopyOnce) {
    // Looks the tile up anew each time, as positions change when photos are sold. An ID without a
    // tile gives the number of tiles, which is not a valid position.
    const auto tileOf = [](std::string_view id) {
        const auto tiles = folder().tiles();
        return static_cast<int>(std::ranges::find(tiles, id, [](const auto& tile) { return tile->photo().IDName; }) -
                                tiles.begin());
    };
    const auto playTheEvent = [&] {
        press("CollectionPanel/CloseButton");
        // Home comes back to the event's side.
        if (canTap("EventBanner")) press("EventBanner");
        press("Stage151");
        tap("PlayButton");
        // There is no play object until the play's scene is up, so that is checked before its
        // state.
        waitUntil([&] { return game().play() && game().play()->state == "GAME"; }, "the play");
        // Read during the play, since that is where the photo's effect has to arrive.
        const int chain = gameState().SetChainCount;
        tap("PauseButton");
        tap("HomeButton");
        waitForScene("Home");
        press("CollectionButton");
        return chain;
    };

    openHolding({{kChainOfFour, 1}, {kPlain, 2}}, {{"MF", 0}});
    place(1, kChainOfFour);
    EXPECT_EQ(playTheEvent(), 4);
    EXPECT_TRUE(folder().tiles()[tileOf(kChainOfFour)]->isInSlot());
    shot("album_slot_after_a_play");
    // Coming back from a play must not make the copy count as free, or one photo would work in two
    // slots.
    place(2, kChainOfFour);
    EXPECT_THAT(gameState().PhotoEffectNum_, ElementsAre(4, 0, 0, 0, 0)) << "the one copy lies in slot 1 still";
    EXPECT_FALSE(gameState().SetPhotoImage_[1]);

    enterSale();
    // A copy that lies in a slot can be sold, and the sale must empty that slot as well.
    tapFolderTile(tileOf(kChainOfFour));
    press("BuyButton");
    press("YesButton");
    EXPECT_EQ(items(), (Counts{{kPlain, 2}}));
    EXPECT_THAT(gameState().PhotoEffectNum_, Each(0));
    EXPECT_THAT(gameState().SetPhotoImage_, Each(Picture{}));
    EXPECT_FALSE(scenes().find("Slot1/Band")->activeInHierarchy());
    shot("album_slot_after_a_sale");
    EXPECT_EQ(playTheEvent(), 3) << "what was sold does nothing";

    place(1, kPlain);
    launchAt("Home");
    press("CollectionButton");
    // Tile 0 goes into slot 1 again after tile 1 has filled slot 2. Both copies must still be told
    // apart, so the count stays at two.
    for (const int tile : {0, 1, 0}) {
        press(fmt::format("Slot{}/SlotButton", tile + 1));
        tapFolderTile(tile);
    }
    EXPECT_EQ(std::ranges::count_if(gameState().SetPhotoID_, [](const auto& id) { return id == kPlain; }), 2)
        << "after a restart, two copies fill two slots";
}

TEST_F(AlbumJourney, OnlyADeveloperGetsTheCapacityResetAndTheArchiveTester) {
    openHolding({});
    press("MenuButton");
    EXPECT_FALSE(canTap("ResetCapacityButton") || canTap("TestArchiveButton"));

    // Written before the launch below, so that the game starts with the setting.
    writeSettings(R"({"developer": true})");
    openHolding({}, {}, [] { userDto().FolderMaxNum = 60; });
    press("MenuButton");
    shot("album_menu_developer");
    press("ResetCapacityButton");
    EXPECT_TRUE(sees("所持数:0/36"));

    press("MenuButton");
    press("TestArchiveButton");
    // The picture belongs to the third and fifth steps only; on the others it must be gone again.
    // One more press leaves for the test scene.
    for (const bool shown : {false, false, true, false, true}) {
        press("NextButton");
        EXPECT_EQ(shows("E52_B1_s.png", "TestAsset"), shown) << textAt("NextButton/Text");
    }
    shot("archive_tester");
    tap("NextButton");
    waitForScene("TestScene2");
    EXPECT_TRUE(shows("E52_B1_s.png", "/"));
    shot("archive_scene");
    tap("HomeButton");
    waitForScene("Home");
}

} // namespace
} // namespace morvex
