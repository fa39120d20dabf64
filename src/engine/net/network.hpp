#pragma once

#include "engine/core/signal.hpp"
#include "engine/net/http.hpp"

#include <list>

namespace morvex {

/// The game's way out of the machine: web requests, web pages, and whether there is a connection at all.
class Network {
public:
    /// Without devices nothing leaves the machine: requests to other hosts fail, and pages are only recorded.
    enum class Reach { Internet, ThisMachine };

    explicit Network(Reach reach) : reach_(reach) {}

    /// Starts an HTTP GET. `handler` gets the HttpAnswer in a later frame, unless `owner` is gone by then.
    template <class Owner, class Handler>
    void get(Owner& owner, std::string_view address, Handler handler, HttpLimits limits = {}) {
        begin(address, limits, tied(owner, std::move(handler)));
    }

    /// Whether an answer is still to come.
    bool isBusy() const { return !requests_.empty(); }

    /// Shows an http or https address in the player's browser.
    void openWebPage(const std::string& address);
    /// The addresses that would have been opened since the last call, where there is no browser.
    std::vector<std::string> takeOpenedPages() { return std::exchange(openedPages_, {}); }

    /// Cheap enough to ask every frame.
    bool isReachable();
    /// Acts as if the cable were pulled.
    void setOffline(bool offline) { offline_ = offline; }
    /// Tells where the game's service is. Only one on another machine makes reachability depend on a network link.
    void setServiceAddress(std::string_view address);

    /// The frame's phase, for the engine.
    void deliverAnswers();

private:
    using Handler = std::function<void(const HttpAnswer&)>;
    struct Request {
        Handler handler;
        std::unique_ptr<HttpTransfer> transfer; ///< None while offline.
    };

    void begin(std::string_view address, HttpLimits limits, Handler handler);

    Reach reach_;
    bool offline_ = false;
    bool needsLink_ = false;
    bool hasLink_ = true;
    double nextLinkCheck_ = 0;
    std::list<Request> requests_;
    std::vector<std::string> openedPages_;
};

Network& network();

} // namespace morvex
