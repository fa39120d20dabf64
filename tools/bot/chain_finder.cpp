/*
 * Searches the blocks of a field for the chain worth most under the given wishes. Blocks that
 * cannot be used are dropped first, then the possible links between the rest are worked out once,
 * and a depth-first walk from every block follows them within a step budget. The walk shares one
 * current path and one best path, so the result may fall short of the true best, and it is empty
 * if no path is long enough.
 */
#include "bot/chain_finder.hpp"

#include "foundation/common.hpp"

namespace morvex::bot {
namespace {

constexpr float kRadius = 45;
constexpr float kBigRadius = 65;
constexpr float kBigReach = 400;
// The heap shifts a little while a chain is drawn.
constexpr float kReachMargin = 10;
// A field of one kind has more paths than could ever be tried, and the first ones tried are long already.
constexpr int kStepsPerStart = 400;

bool isBig(const Block& block) {
    return block.type == Common::BLOCK_TYPE_BIG;
}

bool isRainbow(const Block& block) {
    return block.kind == Common::RAINBOW_SPRITE_NUMBER;
}

bool kindsMatch(const Block& a, const Block& b) {
    return a.kind == b.kind || isRainbow(a) || isRainbow(b);
}

bool liesBetween(const Block& block, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const Vec2 offset = block.at - from;
    // The nearest point on the segment, as a share of its length held to 0 to 1. Going from (0, 0)
    // to (100, 0), a normal block at (50, 40) gives 0.5 and a distance of 40, below 45 + 2, so it
    // lies between.
    const float share = std::clamp((offset.x * way.x + offset.y * way.y) / (way.x * way.x + way.y * way.y), 0.f, 1.f);
    return distance(block.at, from + way * share) < (isBig(block) ? kBigRadius : kRadius) + 2;
}

class Search {
public:
    Search(std::vector<Block> blocks, const ChainWishes& wishes)
        : blocks_(std::move(blocks)), wishes_(wishes), links_(blocks_.size()) {
        for (std::size_t from = 0; from < blocks_.size(); ++from) {
            for (std::size_t to = 0; to < blocks_.size(); ++to) {
                if (from != to && canLink(blocks_[from], blocks_[to])) links_[from].push_back(to);
            }
        }
    }

    std::vector<Block> run() {
        for (std::size_t start = 0; start < blocks_.size(); ++start) {
            stepsLeft_ = kStepsPerStart;
            visit(start, 0);
        }
        std::vector<Block> chain;
        for (const std::size_t index : best_) chain.push_back(blocks_[index]);
        return chain;
    }

private:
    bool canLink(const Block& from, const Block& to) const {
        const float reach = isBig(from) || isBig(to) ? kBigReach : wishes_.reach;
        if (!kindsMatch(from, to) || distance(from.at, to.at) > reach - kReachMargin) return false;
        // Obstacles are judged by the kind of the starting block, so a link may hold one way only:
        // a rainbow start is blocked by any block between, a plain one just by matching blocks.
        return std::ranges::none_of(blocks_, [&](const Block& other) {
            return &other != &from && &other != &to && kindsMatch(from, other) && liesBetween(other, from.at, to.at);
        });
    }

    static float weightOf(const Block& block) {
        if (isBig(block)) return Common::BLOCK_TYPE_BASE_SCORE_VALUE_BIG;
        return isRainbow(block) ? Common::BLOCK_TYPE_BASE_SCORE_VALUE_RAINBOW
                                : Common::BLOCK_TYPE_BASE_SCORE_VALUE_NORMAL;
    }

    // A whole chain counts as the kind of its last block.
    void visit(std::size_t index, float weight) {
        path_.push_back(index);
        weight += weightOf(blocks_[index]);
        const bool counts = std::ranges::count(wishes_.targetKinds, blocks_[index].kind) > 0;
        // With a weight of 6, a chain ending in a wanted kind counts 12 and beats one of weight 11
        // that ends otherwise.
        const float value = counts ? 2 * weight : weight;
        if (path_.size() >= wishes_.shortest && value > bestValue_) {
            bestValue_ = value;
            best_ = path_;
        }
        for (const std::size_t next : links_[index]) {
            // The path check comes first, so blocks already in the chain use up no steps. The
            // budget is renewed for each start, so a crowded one takes nothing from the next.
            if (std::ranges::count(path_, next) == 0 && stepsLeft_-- > 0) visit(next, weight);
        }
        path_.pop_back();
    }

    std::vector<Block> blocks_;
    const ChainWishes& wishes_;
    std::vector<std::vector<std::size_t>> links_;
    std::vector<std::size_t> path_;
    std::vector<std::size_t> best_;
    float bestValue_ = 0;
    int stepsLeft_ = 0;
};

} // namespace

std::vector<Block> bestChain(const std::vector<Block>& blocks, const ChainWishes& wishes) {
    std::vector<Block> usable = blocks;
    // Blocks removed here do not obstruct links either, since the search sees only those that
    // remain.
    std::erase_if(usable, [](const Block& block) { return !block.landed || block.type == Common::BLOCK_TYPE_BOMB; });
    return Search(std::move(usable), wishes).run();
}

} // namespace morvex::bot
