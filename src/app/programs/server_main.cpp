/*
 * Runs the service that devices share, as a program of its own. main collects the options, with
 * defaults taken from the option structures themselves, then opens the server, loads the content
 * and the database, tells the address and serves. Limits live in two structures, one for
 * connections and one for accounts and passwords, and a few values are carried over between
 * parsing and start. An exception on the way becomes one line on standard error and status 1.
 */
#include "service/core/game_service.hpp"
#include "service/server/http_server.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

// Goes by the program's own path, not the working directory, so it can be started from anywhere.
// For /opt/game/bin/morvex-server it takes /opt/game/bin/data if that exists, otherwise
// /opt/game/data, which is not checked here.
std::filesystem::path dataFolderOfProgram() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return std::filesystem::exists(folder / "data") ? folder / "data" : folder.parent_path() / "data";
}

} // namespace

int main(int argc, char** argv) try {
    using namespace morvex::service;
    std::filesystem::path database, dataFolder = dataFolderOfProgram();
    ServerOptions options;
    Limits limits;
    auto& connections = options.limits;
    // The command line gives these two as plain numbers, while the structures hold durations. They
    // start from the defaults there and are written back after parsing.
    int requestMs = static_cast<int>(connections.requestTime.count()), countedS = 0;

    CLI::App app("Shares Morvex's accounts, saves and rankings between devices.", "morvex-server");
    app.set_version_flag("--version", "morvex-server " MORVEX_VERSION);
    app.add_option("--db", database, "The service's file; made if there is none")->required();
    app.add_option("--data", dataFolder, "The game's data folder")->capture_default_str();
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "0 takes any free port")->check(CLI::Range(0, 65535))->capture_default_str();
    auto* certificate = app.add_option("--cert", options.certificate, "A PEM certificate chain; turns TLS on");
    // Each of the two options needs the other, so a certificate without its key is refused, and so
    // is a key without its certificate.
    certificate->needs(app.add_option("--key", options.key, "The certificate's private key")->needs(certificate));
    app.add_flag("--plain-beyond-loopback", options.plainBeyondLoopback,
                 "Listen beyond the loopback without TLS, where anyone on the way can read and take over accounts");

    // What one peer may take. The defaults fit a group of friends; the tests set them small.
    const auto limit = [&](const char* name, auto& value, const char* what) {
        app.add_option(name, value, what)
            ->check(CLI::PositiveNumber)
            ->capture_default_str()
            ->group("Limits (one address: an IPv4 address, or an IPv6 /64 within its /56 and /48)");
    };
    limit("--request-ms", requestMs, "Time for one connection's request and answer, in milliseconds");
    limit("--header-bytes", connections.headerBytes, "Bytes of a request's header");
    limit("--connections", connections.connections, "Connections open at once");
    limit("--connections-per-address", connections.connectionsPerAddress, "Connections open at once from one address");
    limit("--accounts-per-minute", limits.accountsPerAddressPerMinute, "Accounts made from one address in a minute");
    limit("--password-checks-per-address", limits.passwordChecksPerAddress,
          "Passwords checked for one address, right or wrong, before it waits");
    limit("--password-checks-per-account", limits.passwordChecksPerHolder,
          "Passwords checked for one e-mail address or account from one address, right or wrong, before it waits");
    limit("--password-failures-per-address", limits.passwordFailuresPerAddress,
          "Wrong passwords from one address before it waits");
    limit("--password-failures-per-email", limits.passwordFailuresPerEmail,
          "Wrong passwords for one e-mail address from one address before it waits");
    limit("--password-failures-per-email-from-all", limits.passwordFailuresPerEmailFromAll,
          "Wrong passwords for one e-mail address from all addresses before it waits");
    // Set before the option is added, or the help would show 0 as the default.
    countedS = static_cast<int>(limits.passwordsCounted.count());
    limit("--password-wait-s", countedS, "How long a password check or a wrong one counts, in seconds");
    limit("--password-checks", limits.passwordChecksAtOnce,
          "Passwords checked at once, half of them at most for one address, /56 or /48");
    // A home line is given a /56 or a /48: its /64s share these, each limit by address that many times over.
    limit("--share-of-56", limits.prefixShares.slash56,
          "Times one address's limits that all /64s of an IPv6 /56 take together, such as a home's two networks");
    limit("--share-of-48", limits.prefixShares.slash48,
          "Times one address's limits that all /64s of an IPv6 /48 take together: 32 of the 128 connections and 20 "
          "of the 50 wrong passwords for one e-mail address by default");
    // Returns from main on an error in the options, and also after --help or --version, so nothing
    // below has been opened by then.
    CLI11_PARSE(app, argc, argv);
    // The shares are options of `limits` only. Copied after parsing, they make connections follow
    // the same numbers as accounts and passwords.
    connections.prefixShares = limits.prefixShares;
    connections.requestTime = std::chrono::milliseconds(requestMs);
    limits.passwordsCounted = std::chrono::seconds(countedS);

    HttpServer server(options); // first, so that a refused address or certificate leaves no file behind
    GameService service(database, Content::load(dataFolder), {}, limits);
    // The address comes from the server and not from the options, as with port 0 the system picks
    // the port.
    fmt::print("listening on {}\n", server.address());
    // Output to a pipe or a file is held in a buffer. Without the flush, a program waiting for
    // this line might not see it while the server runs.
    std::fflush(stdout);
    server.serve(service);
} catch (const std::exception& error) {
    fmt::print(stderr, "morvex-server: {}\n", error.what());
    return 1;
}
