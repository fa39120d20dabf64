#include "backend/rankings/external_ranking.hpp"

#include "engine/net/network.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace morvex {
namespace {

using Json = nlohmann::json;

constexpr HttpLimits kIconLimits{.maxBytes = 512 << 10};
constexpr int kBlankScoreLength = 44;

void showOrder(RankingView& row, const OrderDto* order) {
    order ? row.SetRankingView(order->name, order->rank, order->score, order->icon) : row.RankingClear();
}

} // namespace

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
    const auto showIcon = [this, iconUrl](const HttpAnswer& answer) {
        if (!answer.ok() || iconUrl != iconUrl_) return;
        const Picture icon(iconUrl, [bytes = answer.body] { return bytes; });
        if (icon.load()) parts_.icon->picture = icon;
    };
    network().get(*this, iconUrl, showIcon, kIconLimits);
}

void RankingView::RankingClear() {
    parts_.name->setText("--");
    parts_.rankNumber->setText("--");
    parts_.score->setText(std::string(kBlankScoreLength, '-'));
    iconUrl_.clear();
}

void RankingListView::SetRankingListView(const GetRankingDto& getRankingDto) {
    const std::vector<OrderDto>& orders = getRankingDto.orders;
    const auto self = std::ranges::find(orders, 1, &OrderDto::is_self);
    if (self == orders.end()) return;
    showOrder(*rows_.rankingTop, self != orders.begin() ? &orders.front() : nullptr);
    showOrder(*rows_.rankingCenter, &*self);
    showOrder(*rows_.rankingBottom, self + 1 != orders.end() ? &self[1] : nullptr);
}

} // namespace morvex
