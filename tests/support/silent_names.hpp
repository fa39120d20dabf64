#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace morvex {

/// Name servers that take every query and never answer, each on a loopback address of its own at port 53, as on a
/// network whose name servers have gone quiet. `runInside` points the resolver at them in a mount namespace of its
/// own, so nothing of the machine changes. Both need root; a test that isn't root skips.
class SilentNameServers {
public:
    explicit SilentNameServers(int count);
    SilentNameServers(const SilentNameServers&) = delete;
    SilentNameServers& operator=(const SilentNameServers&) = delete;
    ~SilentNameServers();

    /// Why they can't serve here, if they can't.
    const std::optional<std::string>& unusable() const { return unusable_; }
    /// The queries that all of them have taken so far.
    int queries() const { return queries_; }

    /// Runs `body` on a thread of its own, whose /etc/resolv.conf names these servers; the threads that it starts see
    /// the same. Why not, if it can't.
    std::optional<std::string> runInside(const std::function<void()>& body) const;

private:
    void listen(const std::stop_token& stop);

    std::vector<int> sockets_;
    std::string resolvConf_; ///< The text of the file.
    std::optional<std::string> unusable_;
    std::atomic<int> queries_ = 0;
    std::jthread listener_;
};

} // namespace morvex
