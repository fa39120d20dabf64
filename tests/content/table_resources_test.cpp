// Every file that a table names is in the data folder.

#include "engine/core/runtime.hpp"
#include "foundation/master/item_records.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/master/sound_records.hpp"
#include "foundation/master/stage_records.hpp"
#include "foundation/state/resources.hpp"
#include "support/engine_test.hpp"

namespace morvex {
namespace {

using TableResources = EngineTest;

// The columns are pointers to members, and the braces need them all to be of one type: the two
// size columns of CharacterRecord give two paths a row. EXPECT_TRUE lets the loop go on, so one
// run names every file that is missing.
template <class Record, class... Column>
void expectFiles(const std::string& extension, Column... columns) {
    for (const Record& record : masterTable<Record>())
        for (const std::string& path : {record.*columns...})
            EXPECT_TRUE(is_regular_file(dataPath(path + extension))) << Record::kTable << " names " << path;
}

TEST_F(TableResources, EveryClipIsThere) {
    // expectFiles walks the rows there are and cannot notice one that is gone, so the ids are
    // asked for one by one.
    for (int id = 1; id <= 11; ++id) EXPECT_TRUE(masterTable<SoundMasterRecord>().Find(id)) << "music " << id;
    for (int id = 1; id <= 389; ++id) EXPECT_TRUE(masterTable<VoiceMasterRecord>().Find(id)) << "voice " << id;
    expectFiles<SoundMasterRecord>(".ogg", &ClipRecord::AudioClip);
    expectFiles<VoiceMasterRecord>(".ogg", &ClipRecord::AudioClip);
}

TEST_F(TableResources, EveryPictureIsThere) {
    expectFiles<CharacterRecord>(".png", &CharacterRecord::middleSizeFilePath, &CharacterRecord::largeSizeFilePath);
    expectFiles<CharacterSkillRecord>(".png", &CharacterSkillRecord::FilePath);
    expectFiles<EventMasterRecord>(".png", &EventMasterRecord::OfficeImage, &EventMasterRecord::MainOfficeImage,
                                   &EventMasterRecord::Banner);
    for (const auto& stress : masterTable<StressNameMasterRecord>()) {
        EXPECT_TRUE(exists(dataPath(fmt::format("Blocks/Stress_{}.png", stress.id)))) << stress.name;
        // The two folders count from different numbers: stress 1 needs Blocks/Stress_1.png and
        // Inline/stresses_0.png.
        EXPECT_TRUE(exists(dataPath(fmt::format("Inline/stresses_{}.png", stress.id - 1)))) << stress.name;
    }
}

TEST_F(TableResources, EveryPhotoIsInTheArchive) {
    for (const auto& photo : masterTable<PhotoMasterRecord>()) {
        EXPECT_TRUE(resources().photo(photo.FilePass));
        EXPECT_TRUE(resources().photo(photo.FilePass_S));
    }
    // This path is a literal, so it is asked for whether or not a row of the table names it.
    EXPECT_TRUE(resources().photo("Picture/Event_small/E52_B1_s")) << "the picture of an empty slot";
}

} // namespace
} // namespace morvex
