#pragma once

#include "engine/draw/bitmap.hpp"
#include "foundation/base/singleton.hpp"

#include <future>
#include <optional>

namespace morvex {

class Image;
class Text;

struct OrderDto {
    std::string name;
    int rank = 0;
    int score = 0;
    std::string icon; ///< The web address of the player's picture.
    int is_self = 0;
};

/// What the game shows of an outside ranking service's result.
struct GetRankingDto {
    /// From the field "result" of that service's JSON message; nothing if the message is malformed.
    static std::optional<GetRankingDto> fromMessage(std::string_view message);

    std::vector<OrderDto> orders;
};

/// One row of the outside ranking.
class RankingView : public Component {
public:
    struct Setup {
        Ref<Text> name;
        Ref<Text> rankNumber;
        Ref<Text> score;
        Ref<Image> icon;
    };
    explicit RankingView(Setup parts) : parts_(std::move(parts)) {}

    /// The icon follows when it has been fetched and decoded beside the frame: a PNG only, of no more pixels than
    /// the row can show. Otherwise the row keeps the picture it has.
    void SetRankingView(std::string name, int rankNumber, int score, const std::string& iconUrl);
    void RankingClear();

private:
    void update() override;
    void decode(const std::string& bytes);

    Setup parts_;
    std::string iconUrl_;
    /// Of the address in iconUrl_, unless that changed since.
    std::future<std::optional<Bitmap>> decoding_;
    std::string decodingUrl_;
};

/// The player between two others in an outside service's ranking. The game never asks for such a result, so only
/// developers see this view.
class RankingListView : public BaseView<RankingListView> {
public:
    struct Setup {
        Ref<RankingView> rankingTop;
        Ref<RankingView> rankingCenter;
        Ref<RankingView> rankingBottom;
    };
    explicit RankingListView(Setup rows) : rows_(std::move(rows)) {}

    /// A result without the player changes nothing.
    void SetRankingListView(const GetRankingDto& getRankingDto);

private:
    Setup rows_;
};

} // namespace morvex
