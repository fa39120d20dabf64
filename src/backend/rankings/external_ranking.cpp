/*
 * Turns a ranking service's JSON message into orders and shows the player's own order between its
 * two neighbours. A row sets its texts at once and then requests the icon; the answer's bytes go
 * to a background decoding task, and a later update takes up the finished picture. iconUrl_ names
 * the icon that the row wants now. Both the answer and the decoded picture are checked against it,
 * so a late result for an earlier order is dropped.
 */
#include "backend/rankings/external_ranking.hpp"

#include "engine/net/network.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace morvex {
namespace {

using Json = nlohmann::json;

// 512 << 10 is 524,288 bytes, or 512 KiB.
constexpr HttpLimits kIconLimits{.maxBytes = 512 << 10};
// The row shows its icon reduced, as it does the game's own pictures, which have about twice its pixels; a picture
// of more would be reduced further, so the rest would only take memory.
constexpr float kIconDetail = 2;
constexpr int kBlankScoreLength = 44;

void showOrder(RankingView& row, const OrderDto* order) {
    order ? row.SetRankingView(order->name, order->rank, order->score, order->icon) : row.RankingClear();
}

} // namespace

// A field missing from an order takes its default. A missing "result" or "orders", text that isn't
// JSON or a field of the wrong type throws, and the handler of the whole function body turns that
// into nullopt.
std::optional<GetRankingDto> GetRankingDto::fromMessage(std::string_view message) try {
    const Json json = Json::parse(message);
    GetRankingDto dto;
    for (const Json& order : json.at("result").at("orders")) {
        dto.orders.push_back({.name = order.value("name", ""),
                              .rank = order.value("rank", 0),
                              .score = order.value("score", 0),
                              .icon = order.value("icon", ""),
                              .is_self = order.value("is_self", 0)});
    }
    return dto;
} catch (const Json::exception&) {
    return std::nullopt;
}

void RankingView::SetRankingView(std::string name, int rankNumber, int score, const std::string& iconUrl) {
    parts_.name->setText(std::move(name));
    parts_.rankNumber->setText(fmt::format("{}位", rankNumber));
    parts_.score->setText(std::to_string(score));
    iconUrl_ = iconUrl;
    // Holds its own copy of the address: if the row has moved from A to B when A's answer comes,
    // the two differ and the bytes are ignored.
    const auto showIcon = [this, iconUrl](const HttpAnswer& answer) {
        if (answer.ok() && iconUrl == iconUrl_) decode(answer.body);
    };
    network().get(*this, iconUrl, showIcon, kIconLimits);
}

void RankingView::decode(const std::string& bytes) {
    // The limit is checked on the size that the PNG states, before any pixels are unpacked. An
    // icon object of 100 by 100 admits pictures up to 200 by 200.
    const Vec2 largest = parts_.icon->object().size * kIconDetail;
    const auto size = Bitmap::pngSize(bytes);
    if (!size || size->x > largest.x || size->y > largest.y) return;
    decodingUrl_ = iconUrl_;
    // The task gets its own copy of the bytes, because it can still be running after the caller's
    // answer is gone.
    decoding_ = std::async(std::launch::async, [bytes] { return Bitmap::decodePng(bytes); });
}

void RankingView::update() {
    // The future is invalid before the first decode and again after get(), so each result is taken
    // once. Waiting zero seconds only asks for the state and doesn't hold up the frame.
    if (!decoding_.valid() || decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    auto bitmap = decoding_.get();
    if (bitmap && decodingUrl_ == iconUrl_) parts_.icon->picture = Picture(decodingUrl_, std::move(*bitmap));
}

void RankingView::RankingClear() {
    parts_.name->setText("--");
    parts_.rankNumber->setText("--");
    parts_.score->setText(std::string(kBlankScoreLength, '-'));
    // With the address gone, an icon still on its way no longer matches. The picture already shown
    // stays.
    iconUrl_.clear();
}

void RankingListView::SetRankingListView(const GetRankingDto& getRankingDto) {
    const std::vector<OrderDto>& orders = getRankingDto.orders;
    const auto self = std::ranges::find(orders, 1, &OrderDto::is_self);
    if (self == orders.end()) return;
    // A player in first place has nobody above, so the top row is blanked; in last place the same
    // happens to the bottom row.
    showOrder(*rows_.rankingTop, self != orders.begin() ? &orders.front() : nullptr);
    showOrder(*rows_.rankingCenter, &*self);
    showOrder(*rows_.rankingBottom, self + 1 != orders.end() ? &self[1] : nullptr);
}

} // namespace morvex
