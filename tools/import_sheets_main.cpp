/*
 * Command-line front of importSheets: the options give the source, the host it must be on and an
 * existing folder, and a failure becomes exit status 1.
 */
#include "foundation/master/sheet_import.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    std::string source;
    std::string host;
    std::string folder = "content/tables";

    CLI::App app("Fetches the master tables from an online spreadsheet and writes them as CSV files.");
    app.add_option("source", source, "The address of the spreadsheet's web app")->required();
    app.add_option("--host", host, "The host that the source must be on")->envname("MORVEX_SHEET_HOST")->required();
    app.add_option("--into", folder, "The folder of the tables")->capture_default_str()->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    try {
        // The carriage return and the erase sequence make each message overwrite the last on one
        // terminal line, so the prints after it start with a newline. Progress goes to standard
        // error, which leaves standard output to the summary.
        const auto showProgress = [](const std::string& message) { fmt::print(stderr, "\r\x1b[K{}", message); };
        const auto names = morvex::importSheets(morvex::SpreadSheetReader(host), source, folder, showProgress);
        fmt::print("\nImported {} tables: {}\n", names.size(), fmt::join(names, ", "));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "\n{}\n", error.what());
        return 1;
    }
}
