#include "collection/album/slots.hpp"
#include "collection/gacha/character_gacha.hpp"
#include "foundation/state/resources.hpp"
#include "support/photo_test.hpp"

namespace morvex {
namespace {

using testing::Each;
using testing::ElementsAre;

using CharacterDraw = EngineTest;

TEST_F(CharacterDraw, EachRowComesByItsShareOfTheRates) {
    const auto tally = [](std::vector<MasterGachaDto> rows) {
        std::vector<double> shares(rows.size());
        for (int draw = 0; draw < 4000; ++draw) shares[&GachaModel::GetGachaResult(rows) - rows.data()] += 1 / 4000.0;
        return shares;
    };
    const auto about = [](double share) { return testing::DoubleNear(share, 0.03); };
    EXPECT_THAT(tally({{.rate = 0}, {.rate = 1}, {.rate = 1}, {.rate = 2}}),
                ElementsAre(0, about(0.25), about(0.25), about(0.5)));
    EXPECT_THAT(tally({{.rate = 0}, {.rate = 0}}), ElementsAre(about(1), 0));
}

/// The kinds of tile that a layout places itself, laid over the open folder.
class FixedTiles : public PhotoTest {
protected:
    void SetUp() override {
        launchHolding({});
        press("CollectionButton");
    }

    template <class Tile, class... Args>
    Tile& put(std::string_view id, Args... args) {
        Object& place = folder().object().child(std::string(id), {.at = {x_ += 142, 100}, .size = {142, 172}});
        Tile& tile = place.add<Tile>(photo(id), args...);
        frames(3);
        return tile;
    }

private:
    float x_ = -284;
};

TEST_F(FixedTiles, TheFolderTileFillsTheDetailPanelWithoutOpeningIt) {
    put<Collection_FolderView>("Photo000");
    auto& tile = put<Collection_FolderView>("Photo082");
    EXPECT_FALSE(canTap("Photo000"));
    EXPECT_TRUE(tile.isNew());
    press("Photo082");
    EXPECT_FALSE(tile.isNew() || canTap("PhotoFrame"));
    CollectionController::Instance()->OnPhoto();
    settle();
    EXPECT_TRUE(sees(photo("Photo082").EffectName));
}

TEST_F(FixedTiles, TheCatalogueTileCountsDrawsAndOpensOnlyADrawnPhoto) {
    setTimesDrawn(photo("Photo002"), 7);
    put<CollectionView>("Photo001");
    put<CollectionView>("Photo002");
    EXPECT_EQ(textAt("Photo002/Count/Text"), "7");
    press("Photo001");
    EXPECT_FALSE(canTap("PhotoFrame"));
    press("Photo002");
    EXPECT_TRUE(canTap("PhotoFrame"));
}

TEST_F(FixedTiles, ARarityTileKeepsToItsPageAndFillsSlotsUnlessItIsAnSSR) {
    put<Collection_RareView>("Photo001", 1);
    put<Collection_RareView>("Photo082", kRaritySSR);
    put<Collection_RareView>("Photo069", kRaritySSR);
    EXPECT_FALSE(canTap("Photo069"));
    for (const char* slot : {"Slot1/SlotButton", "Slot2/SlotButton"}) {
        press(slot);
        press("Photo082");
        press("Photo001");
    }
    EXPECT_THAT(gameState().PhotoEffectNum_, ElementsAre(1, 1, 0, 0, 0));
}

TEST_F(FixedTiles, AChosenPictureFillsTheSlotAndSetsOnlyTheCurrentEffect) {
    const Picture choice = resources().photo(photo("Photo003").FilePass_S);
    PhotoSlots::Instance()->OnClickChoice(choice, 5);
    EXPECT_EQ(gameState().PhotoEffectNum, 0) << "no slot was armed";
    for (const auto& [effect, current] : {std::pair{5, 5}, {18, 0}}) {
        press("Slot3/SlotButton");
        PhotoSlots::Instance()->OnClickChoice(choice, effect);
        EXPECT_EQ(gameState().SetPhotoImage_[2], choice);
        EXPECT_EQ(gameState().PhotoEffectNum, current);
        EXPECT_THAT(gameState().PhotoEffectNum_, Each(0));
    }
}

} // namespace
} // namespace morvex
