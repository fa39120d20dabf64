#include "service/core/game_service.hpp"
#include "service/server/http_server.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

std::filesystem::path dataFolderOfProgram() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return std::filesystem::exists(folder / "data") ? folder / "data" : folder.parent_path() / "data";
}

} // namespace

int main(int argc, char** argv) try {
    using namespace morvex::service;
    std::filesystem::path database, dataFolder = dataFolderOfProgram();
    ServerOptions options;

    CLI::App app("Shares Morvex's accounts, saves and rankings between devices.", "morvex-server");
    app.set_version_flag("--version", "morvex-server " MORVEX_VERSION);
    app.add_option("--db", database, "The service's file; made if there is none")->required();
    app.add_option("--data", dataFolder, "The game's data folder")->capture_default_str();
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "0 takes any free port")->check(CLI::Range(0, 65535))->capture_default_str();
    auto* certificate = app.add_option("--cert", options.certificate, "A PEM certificate chain; turns TLS on");
    certificate->needs(app.add_option("--key", options.key, "The certificate's private key")->needs(certificate));
    CLI11_PARSE(app, argc, argv);

    GameService service(database, Content::load(dataFolder));
    HttpServer server(service, options);
    fmt::print("listening on {}\n", server.address());
    std::fflush(stdout);
    server.serve();
} catch (const std::exception& error) {
    fmt::print(stderr, "morvex-server: {}\n", error.what());
    return 1;
}
