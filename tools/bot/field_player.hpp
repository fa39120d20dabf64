#pragma once

#include "bot/chain_finder.hpp"

namespace morvex::bot {

struct Habits {
    ChainWishes chains;
    /// A person's pace: seconds from one move to the next, and from one block of a chain to the next.
    double betweenMoves = 1.2;
    double perBlock = 0.1;
    bool firesSkill = true;
    bool shakes = true;
};

/// The habits that suit a stage: it goes for the kinds that the stage's panel asks for.
Habits habitsFor(int stage);

/// Plays the field of "Main". It sees only what the screen shows and acts only by touch: it draws the best chain, fires
/// the skill, taps bombs, and shakes a heap that offers nothing.
class FieldPlayer {
public:
    explicit FieldPlayer(Driver& game, Habits habits = {}) : game_(game), habits_(std::move(habits)) {}

    /// Plays until the stage is cleared, a block has spilt or that many seconds are over. True if it is cleared.
    bool playStage(double timeLimit = 600);
    /// Makes one move and rests, or looks on for a moment if there is none to make.
    void step();
    /// Draws through those blocks, following them as they move. The finger stays down.
    void trace(const std::vector<Block>& chain);

private:
    bool fireSkill();
    bool tapBomb(const std::vector<Block>& blocks);
    bool drawChain(const std::vector<Block>& blocks);
    bool shake(const std::vector<Block>& blocks);
    Vec2 placeNow(const Block& block) const;

    Driver& game_;
    Habits habits_;
};

} // namespace morvex::bot
