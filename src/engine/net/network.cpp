/*
 * Keeps the requests under way in a list and hands their answers to the handlers from
 * deliverAnswers(), on the thread that calls it. It also opens web pages and tells whether the
 * service can be reached. The offline switch and the reach chosen at construction decide whether a
 * transfer is started at all and how far it may go.
 */
#include "engine/net/network.hpp"

#include "engine/time/clock.hpp"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace morvex {
namespace {

constexpr double kLinkCheckSeconds = 1;

bool hasNetworkLink() {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) return true; // Unknown: let the requests find out.
    // Frees the list on both returns below.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, ::freeifaddrs);
    // The loopback interface is passed over because it can run without any connection to the
    // outside.
    for (const ifaddrs* each = first; each; each = each->ifa_next)
        if ((each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK)) return true;
    return false;
}

bool isElsewhere(std::string_view address) {
    const auto parsed = WebAddress::parse(address);
    return parsed && !parsed->isLoopback();
}

} // namespace

Network& network() {
    return runWide<Network>();
}

void Network::begin(std::string_view address, HttpLimits limits, Handler handler) {
    // The reach can only tighten the caller's limits, never loosen them.
    limits.onlyThisMachine = limits.onlyThisMachine || reach_ == Reach::ThisMachine;
    // An offline request is queued without a transfer, so its handler still runs from
    // deliverAnswers() and not inside this call. Transfers already started are not affected by
    // going offline.
    requests_.push_back({std::move(handler), offline_ ? nullptr : std::make_unique<HttpTransfer>(address, limits)});
}

void Network::deliverAnswers() {
    // Taken out first, because a handler may start another request.
    std::list<Request> finished;
    for (auto next = requests_.begin(); next != requests_.end();) {
        // The iterator moves on before the splice, which would otherwise carry it over into the
        // other list.
        const auto request = next++;
        if (!request->transfer || request->transfer->finished()) finished.splice(finished.end(), requests_, request);
    }
    for (const Request& request : finished) {
        guarded([&] {
            request.handler(request.transfer ? request.transfer->take()
                                             : HttpAnswer{.error = "the network is unreachable"});
        });
    }
}

void Network::openWebPage(const std::string& address) {
    if (!WebAddress::parse(address)) {
        reportProblem(fmt::format("not an http or https address: {}", address));
    } else if (reach_ == Reach::ThisMachine) {
        openedPages_.push_back(address);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        reportProblem(fmt::format("cannot open {}: {}", address, SDL_GetError()));
    }
}

bool Network::isReachable() {
    // The interfaces are listed at most once a second, in real time, so the check goes on while
    // game time stands still.
    if (needsLink_ && clocks().realNow() >= nextLinkCheck_) {
        hasLink_ = hasNetworkLink();
        nextLinkCheck_ = clocks().realNow() + kLinkCheckSeconds;
    }
    return !offline_ && (hasLink_ || !needsLink_);
}

void Network::setServiceAddress(std::string_view address) {
    // An address that does not parse counts as needing no link.
    needsLink_ = isElsewhere(address);
}

} // namespace morvex
