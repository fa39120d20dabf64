#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace morvex {

/// A real `morvex-server` on the loopback, at a free port unless one is named, killed when this object ends.
class ServerProcess {
public:
    /// Throws if the server doesn't come up.
    explicit ServerProcess(const std::filesystem::path& database, std::vector<std::string> moreArguments = {});
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { kill(); }

    const std::string& address() const { return address_; }
    int port() const { return std::stoi(address_.substr(address_.rfind(':') + 1)); }
    int pid() const { return pid_; }

    /// With SIGKILL: the server gets no chance to tidy up.
    void kill();

private:
    int pid_ = 0;
    std::string address_;
};

} // namespace morvex
