// One whole frame, drawn, of home with the album's folder open. With 300 photos it may cost twice what it does with 20.

#include "app/direct_start.hpp"
#include "app/driver.hpp"
#include "collection/album/collection_controller.hpp"
#include "collection/album/pages.hpp"
#include "engine/draw/screen.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/state/game_system_manager.hpp"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace morvex {
namespace {

/// Returns whether the folder stands open with that many tiles.
bool openFolder(Driver& game, int photos) {
    if (!game.runUntil([&] { return game.scene() == "Home"; }) || !game.press("CollectionButton")) return false;
    CollectionController& album = *CollectionController::Instance();
    const auto& table = masterTable<Photo>();
    for (int copy = 0; copy < photos; ++copy) album.AddInventory(table.begin()[copy % 150 + 1].IDName, 1);
    album.ListUpdate();
    game.seconds(1);
    return album.isOpen() && album.folderPage().PagePhotoNum() == photos;
}

void folderFrame(benchmark::State& state) {
    const auto profile = std::filesystem::temp_directory_path() / ("morvex-benchmark-" + std::to_string(::getpid()));
    const auto goHome = [] {
        gameState().NoticeFlag = true;
        logInDirectly("benchmark", [] { scenes().load("Home"); });
    };
    {
        Driver game({.engine = {.profile = profile}, .begin = goHome});
        if (!openFolder(game, static_cast<int>(state.range(0)))) state.SkipWithError("the folder did not open");
        Screen screen;
        screen.draw();
        for (auto _ : state) {
            game.frames(1);
            screen.draw();
        }
    }
    std::filesystem::remove_all(profile);
}

BENCHMARK(folderFrame)->Arg(20)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace morvex
