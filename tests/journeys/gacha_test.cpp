/*
 * Runs both kinds of draw from the button to the result: photos paid for with coins and characters
 * paid for with game money. The photo tests compare balances, held items and the album after each
 * draw, and prepare faults in the service connection to stop a draw at a chosen request. Those
 * faults count requests, so they must be set right before the confirming press and depend on the
 * order in which the game sends them. The character tests watch the capsules move and check the
 * price at its exact limits.
 */
#include "backend/queue/comm_contoller.hpp"
#include "backend/queue/connection.hpp"
#include "collection/gacha/character_gacha.hpp"
#include "collection/gacha/photo_gacha.hpp"
#include "foundation/player/user_model.hpp"
#include "foundation/text/text.hpp"
#include "support/photo_test.hpp"

namespace morvex {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

class PhotoGachaJourney : public PhotoTest {
protected:
    // The kind is the prefix of both the button and its panel, so "Event" leads to
    // EventGachaButton and then EventGachaPanel/YesButton. It returns without waiting for the
    // draw, which lets callers look at the effect, a refusal or a second press.
    void confirmDraw(const std::string& kind = "Normal") {
        press(kind + "GachaButton");
        tap(kind + "GachaPanel/YesButton");
    }

    // The reveal counts as reached once its close button can be tapped. The photo is then taken
    // from the first tile of the folder, so this relies on the newest photo standing in front.
    const Photo& awaitReveal() {
        waitUntil([&] { return canTap("GachaPanel/PhotoPanel/CloseButton"); }, "the reveal");
        seconds(0.5);
        return folder().tiles().front()->photo();
    }

    void expectInAllTabs(const Photo& drawn) {
        press("CollectionButton");
        EXPECT_TRUE(canTap("Collection_Folder/" + drawn.IDName));
        press("RareTabButton");
        while (canTap("LeftArrow")) press("LeftArrow");
        // The pages run from the highest rarity downwards, starting at the first page reached by
        // the rewind above. A photo two below kRarities is therefore two presses to the right.
        for (int rarity = kRarities; rarity > drawn.Rarity; --rarity) press("RightArrow");
        EXPECT_TRUE(canTap("Collection_Rare/" + drawn.IDName));
        // This tab is rewound as well before the search to the right, since a page beyond the
        // photo would never lead to it.
        press("IDTabButton");
        while (canTap("LeftArrow")) press("LeftArrow");
        while (!canTap(drawn.IDName)) press("RightArrow");
        EXPECT_EQ(textAt(drawn.IDName + "/Count/Text"), std::to_string(items()[drawn.IDName]));
        press("CollectionPanel/CloseButton");
    }
};

TEST_F(PhotoGachaJourney, BothDrawsArePaidRevealedAndFoundInEveryTabAlsoAfterARestart) {
    // Each draw costs 5. The first takes MF from 7 to 2. The second uses up those 2 and takes the
    // other 3 from MC, leaving 1. A kind that is used up is expected to vanish from the balances
    // instead of staying as 0.
    launchHolding({}, {{"MF", 7}, {"MC", 4}});
    press("Menu/GachaButton");
    shot("gacha_window");
    press("NormalGachaButton");
    EXPECT_EQ(textAt("Price/Text"), "5");
    EXPECT_EQ(textAt("Rarity5/Percent"), "4％");
    shot("gacha_confirmation");
    press("YesButton");
    for (int second = 1; second <= 3; ++second) {
        seconds(0.75);
        shot(fmt::format("gacha_effect_{}", second));
    }
    game().takeSounds();
    const Photo& first = awaitReveal();
    // Three voices belong to each rarity: 5 gives 351 to 353, 4 gives 354 to 356, and 1 gives 363
    // to 365.
    const auto voice = [&](int choice) {
        return fmt::format("Sounds/Voice/{}", 350 + 3 * (5 - first.Rarity) + choice);
    };
    EXPECT_THAT(game().takeSounds(), Contains(AnyOf(voice(1), voice(2), voice(3))));
    EXPECT_TRUE(sees(first.EffectName));
    EXPECT_EQ(first.EventID, 0);
    EXPECT_EQ(balances(), (Counts{{"MF", 2}, {"MC", 4}}));
    shot("gacha_reveal");
    press("PhotoPanel/CloseButton");

    // Emptied again, because the check that follows counts the sound and wants it exactly once for
    // this draw.
    game().takeSounds();
    confirmDraw("Event");
    seconds(1.5);
    shot("gacha_effect_event");
    const Photo& second = awaitReveal();
    EXPECT_THAT(game().takeSounds(), Contains("Sounds/Slot/GachaPhotoGet").Times(1));
    EXPECT_NE(second.EventID, 0) << "with this seed";
    EXPECT_EQ(balances(), (Counts{{"MC", 1}}));
    press("PhotoPanel/CloseButton");

    // One coin is left against a price of 5, so this draw must end in the notice, and the panel
    // must still show that coin.
    confirmDraw();
    settle();
    EXPECT_TRUE(sees(textOf("Shasindas/Pop/Not_Coin")));
    press("GachaPop/CloseButton");
    EXPECT_EQ(textAt("GachaPanel/Coins/Text"), "1");
    press("GachaPanel/CloseButton");

    EXPECT_EQ(items(), (Counts{{first.IDName, 1}, {second.IDName, 1}}));
    expectInAllTabs(first);
    expectInAllTabs(second);
    // The names are copied before the restart, so nothing after it depends on the references from
    // the earlier run.
    const std::vector<std::string> drawn{first.IDName, second.IDName};
    launchAt("Home");
    for (const std::string& id : drawn) expectInAllTabs(photo(id));
}

TEST_F(PhotoGachaJourney, OnlyEveryTenthCopyPaysThreeCoins) {
    // Each pair holds the copies drawn before and the coins expected afterwards. Starting from 10,
    // a draw leaves 5, and the tenth or twentieth copy gives 3 back for 8. The values 8 and 10
    // check the neighbours on both sides of the tenth.
    for (const auto& [before, coins] : {std::pair{8, 5}, {9, 8}, {10, 5}, {19, 8}}) {
        launchHolding({}, {{"MF", 10}}, [count = before] {
            // The draw may pick any photo, so all of them get the same count.
            for (const Photo& each : masterTable<Photo>()) setTimesDrawn(each, count);
        });
        press("Menu/GachaButton");
        confirmDraw();
        EXPECT_EQ(timesDrawn(awaitReveal()), before + 1);
        EXPECT_EQ(balances()["MF"], coins) << before;
        EXPECT_EQ(sees(textOf("Shasindas/Bonus")), coins == 8);
        shot(fmt::format("gacha_copy_{}", before + 1));
    }
}

TEST_F(PhotoGachaJourney, TheCatalogueMarksTheDrawnPhotoAndCountsItsDrawsUntilItIsLookedAt) {
    launchHolding({}, {{"MF", 5}}, [] {
        for (const Photo& each : masterTable<Photo>()) setTimesDrawn(each, 6);
    });
    press("Menu/GachaButton");
    confirmDraw();
    const Photo& drawn = awaitReveal();
    press("PhotoPanel/CloseButton");
    press("GachaPanel/CloseButton");
    press("CollectionButton");
    press("IDTabButton");
    while (!canTap(drawn.IDName)) press("RightArrow");
    shot("album_catalogue_after_draw");
    // Six earlier draws plus this one make 7, while the held count is 1 because the setup raised
    // only the tally and added no photos.
    EXPECT_EQ(textAt(drawn.IDName + "/Drawn/Text"), "7回");
    EXPECT_EQ(textAt(drawn.IDName + "/Count/Text"), "1");
    // Looks the icon up at each call and also counts it as unmarked when a parent is hidden.
    const auto marked = [&] { return scenes().find(drawn.IDName + "/Frame/NewIcon")->activeInHierarchy(); };
    EXPECT_TRUE(marked());
    press(drawn.IDName);
    EXPECT_TRUE(sees(drawn.EffectName));
    press("PhotoPanel/CloseButton");
    EXPECT_FALSE(marked());
}

TEST_F(PhotoGachaJourney, ASecondPressWhileADrawRunsBuysNothing) {
    launchHolding({}, {{"MF", 20}});
    press("Menu/GachaButton");
    confirmDraw();
    // Inside this loop the name press is the counter and hides the helper function.
    for (int press = 0; press < 3; ++press) {
        // Calls the controller directly, so the request arrives whether or not a button can be
        // tapped during the effect. One payment of 5 out of 20 must leave 15.
        GachaPanellController::Instance()->OnGachaStart(Gacha_Type::Normal);
        seconds(1);
    }
    awaitReveal();
    EXPECT_EQ(balances()["MF"], 15);
    EXPECT_EQ(folder().PagePhotoNum(), 1);
}

TEST_F(PhotoGachaJourney, ADrawThatWasPaidButNeverMadeIsNotChargedAgain) {
    // Buys the draw ahead of the window and spends all 5 coins on it. The confirmation below can
    // then succeed only by using that purchase.
    launchHolding({}, {{"MF", 5}}, [] { CommContoller::Instance()->BuyItem("Gacha", "Gacha", 5, kFreeCoins, {}); });
    press("Menu/GachaButton");
    confirmDraw();
    const Photo& drawn = awaitReveal();
    EXPECT_THAT(items(), ElementsAre(Pair(drawn.IDName, 1)));
}

// After the confirmation: the ticket held, the balances, the payment, the loan, the purchase, the draw.
TEST_F(PhotoGachaJourney, ADrawWithBothKindsOfCoinsThatIsCancelledOrStoppedCostsNothing) {
    launchHolding({}, {{"MF", 2}, {"MC", 5}});
    press("Menu/GachaButton");
    press("NormalGachaButton");
    // Lets the ticket and balance requests through and fails the third, the payment. With 2 MF
    // against a price of 5, the missing 3 have to come from MC, which is why a payment takes place
    // at all.
    serviceConnection().faults().fail(1, ErrorCode::ItemNotFound, /*skip=*/2);
    press("YesButton");
    press("CancelButton");
    EXPECT_TRUE(sees(textOf("Purchase/Pop/Cancelled")));
    shot("gacha_cancelled");
    press("GachaPop/CloseButton");
    EXPECT_EQ(balances(), (Counts{{"MC", 5}, {"MF", 2}}));

    press("NormalGachaButton");
    // Now the payment passes and the loan after it fails. The large count makes the requests that
    // follow fail too, so a repeated attempt does not get through.
    serviceConnection().faults().fail(1000, ErrorCode::ServiceUnavailable, /*skip=*/3);
    press("YesButton");
    ASSERT_TRUE(canTap("RetryButton"));
    EXPECT_EQ(balances(), (Counts{{"MC", 2}})) << "paid, but not lent the price";
    // The restart is what settles the interrupted draw: MC goes from 2 back to 5 and MF returns to
    // 2, together the 7 in the header.
    launchAt("Home");
    EXPECT_EQ(balances(), (Counts{{"MC", 5}, {"MF", 2}})) << "given back, and no working coins left";
    EXPECT_EQ(textAt("Mcoin/Text"), "7");
    EXPECT_EQ(items(), Counts{});
}

TEST_F(PhotoGachaJourney, AFullFolderChargesNothingAndOffersToSellOrExtend) {
    // 36 photos fill the folder, so the draw button must lead to the offer to sell or extend
    // instead of a confirmation.
    launchHolding({{"Photo001", 36}});
    press("Menu/GachaButton");
    press("NormalGachaButton");
    shot("gacha_folder_full");
    EXPECT_FALSE(canTap("YesButton"));
    EXPECT_EQ(balances()["MF"], 10);

    press("SaleButton");
    EXPECT_TRUE(canTap("BuyButton"));
    press("CollectionPanel/CloseButton");

    press("EventGachaButton");
    press("ExtendButton");
    press("YesButton");
    press("CollectionPop/CloseButton");
    // The extension adds 12 places, and the same button now reaches the confirmation.
    EXPECT_TRUE(sees("所持数:36/48"));
    press("EventGachaButton");
    EXPECT_TRUE(canTap("YesButton"));
}

using CharacterGachaJourney = GameTest;

TEST_F(CharacterGachaJourney, ADrawKicksTheCapsulesShowsTheCardAndLeavesTooLittleForAnother) {
    // A draw costs 10,000, so 19,999 pays for one and leaves 9,999, a single unit short of the
    // next. The list is emptied so that the drawn character is new and earns its mark.
    launchAt("Home", [] {
        userDto().gameMoney = 19'999;
        userDto().CharacterList.clear();
    });
    tap("CharacterGachaButton");
    waitForScene("Gacha");
    seconds(2);
    shot("capsules_idle");
    const std::size_t owned = userDto().CharacterList.size();
    const auto balls = scenes().findAllWithTag(kBallTag);
    // Starts from -10, a height meant to lie below all the balls, and returns the topmost one.
    // Comparing it with the value at rest shows that at least one capsule was thrown up.
    const auto highest = [&] {
        float top = -10;
        for (const auto& ball : balls) top = std::max(top, ball->position.y);
        return top;
    };
    const float atRest = highest();

    tap("PlayButton");
    waitUntil([&] { return highest() > atRest + 0.8f; }, "a capsule to fly", 2);
    shot("capsules_bouncing");
    // A second start during the running draw must have no effect, so the list may grow by only one
    // character.
    GachaController::Instance()->OnPlay();
    seconds(2.4);
    shot("capsules_prize");
    for (const auto& ball : balls) EXPECT_LT(ball->position.length(), 2) << "it has left the dome";

    waitUntil([&] { return canTap("AgainButton"); }, "the card");
    seconds(0.5);
    shot("capsules_card");
    EXPECT_EQ(userDto().gameMoney, 9'999);
    ASSERT_EQ(userDto().CharacterList.size(), owned + 1);
    const auto& character = masterRecord<CharacterRecord>(userDto().CharacterList.back().characterId);
    EXPECT_EQ(textAt("Card/Name"), character.name);
    EXPECT_TRUE(sees(textOf(fmt::format("Gacha/Rarity{}", character.rarityId))));
    EXPECT_TRUE(scenes().find("/Canvas/Result/Details/New")->active());

    tap("AgainButton");
    waitForScene("Gacha");
    shot("capsules_too_poor");
    EXPECT_EQ(textAt("Money/Text"), "9999");
    EXPECT_FALSE(canTap("PlayButton"));
    // The disabled button is not the only barrier: the controller itself must refuse when the
    // money is short.
    GachaController::Instance()->OnPlay();
    EXPECT_EQ(userDto().gameMoney, 9'999);
    tap("HomeButton");
    waitForScene("Home");
}

TEST_F(CharacterGachaJourney, AnOwnedCharacterStillCostsTheLastTenThousand) {
    // Exactly 10,000 must still be enough. The setup provides the characters beforehand, so the
    // draw yields one already owned: the price is taken, the list keeps its size and the mark
    // stays off.
    launchAt("Gacha", [] {
        UserModel::SetAllUserFuel();
        userDto().gameMoney = 10'000;
    });
    const std::size_t owned = userDto().CharacterList.size();
    tap("PlayButton");
    waitUntil([&] { return canTap("AgainButton"); }, "the card");
    EXPECT_EQ(userDto().gameMoney, 0);
    EXPECT_EQ(userDto().CharacterList.size(), owned);
    EXPECT_FALSE(scenes().find("/Canvas/Result/Details")->find("New")->active());
}

// After the confirmation: the ticket held, the balances, the purchase, the draw.
TEST_F(PhotoGachaJourney, ADrawThatNamesAPhotoTheGameLacksSaysSoWithItsCodeAndTheTicketDrawsLater) {
    launchHolding({}, {{"MF", 5}});
    press("Menu/GachaButton");
    press("NormalGachaButton");
    // The 5 MF cover the price alone, so no payment or loan request comes in between. Skipping
    // three puts the prepared answer on the fourth request, the draw.
    serviceConnection().faults().answerWith(
        1, R"({"code": 0, "result": {"functionResult": {"Error": "", "Value": "Photo_FromANewerGame"}}})",
        /*skip=*/3);
    press("YesButton");
    settle();
    EXPECT_TRUE(sees(textOf("Shasindas/Pop/UnknownPhoto", "MalformedAnswer")));
    shot("gacha_unknown_photo");
    press("GachaPop/CloseButton");
    EXPECT_EQ(balances(), Counts{}) << "the ticket was paid for";
    EXPECT_EQ(folder().PagePhotoNum(), 0);

    // No coins are left at this point, so a reveal is possible only because the ticket outlived
    // the failed draw.
    confirmDraw();
    const Photo& drawn = awaitReveal();
    EXPECT_THAT(items(), ElementsAre(Pair(drawn.IDName, 1))) << "the ticket bought draws, and no other is bought";
    EXPECT_EQ(balances(), Counts{});
}

} // namespace
} // namespace morvex
