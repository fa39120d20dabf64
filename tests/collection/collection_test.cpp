/*
 * Draws 4000 times from small tables and checks that the rows come up in proportion to their
 * rates.
 */
#include "collection/gacha/character_gacha.hpp"
#include "support/engine_test.hpp"

namespace morvex {
namespace {

using testing::ElementsAre;

using CharacterDraw = EngineTest;

TEST_F(CharacterDraw, EachRowComesByItsShareOfTheRates) {
    const auto tally = [](std::vector<MasterGachaDto> rows) {
        std::vector<double> shares(rows.size());
        // The result refers to an element of `rows`, so its distance from the start is the row's
        // index.
        for (int draw = 0; draw < 4000; ++draw) shares[&GachaModel::GetGachaResult(rows) - rows.data()] += 1 / 4000.0;
        return shares;
    };
    const auto about = [](double share) { return testing::DoubleNear(share, 0.03); };
    EXPECT_THAT(tally({{.rate = 0}, {.rate = 1}, {.rate = 1}, {.rate = 2}}),
                ElementsAre(0, about(0.25), about(0.25), about(0.5)));
    // With no rate above zero, the first row is drawn.
    EXPECT_THAT(tally({{.rate = 0}, {.rate = 0}}), ElementsAre(about(1), 0));
}

} // namespace
} // namespace morvex
