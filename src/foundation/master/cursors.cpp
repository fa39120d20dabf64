/*
 * Keeps one selected record per record type in a run-wide slot and answers from it. `select`
 * stores whatever the table's `Find` gives, null included, and `hasRecord` and `record` read that
 * slot, so a selection has to come first. The medal methods go from the selected bonus row to the
 * player's entry with the same id.
 */
#include "foundation/master/cursors.hpp"

#include "foundation/master/master_data.hpp"
#include "foundation/player/user_data.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

template <class Record>
struct Selection {
    const Record* record = nullptr;
};

// With no bonus row selected, `record()` reports the problem and the search runs with the blank
// record's id.
UserStageDto* selectedStageEntry() {
    return userData().UserStageDtoDic().find(MasterClearBonus::record().id);
}

} // namespace

template <class Record>
void RecordCursor<Record>::select(typename Table<Record>::Key key) {
    runWide<Selection<Record>>().record = masterTable<Record>().Find(key);
}

template <class Record>
bool RecordCursor<Record>::hasRecord() {
    return runWide<Selection<Record>>().record != nullptr;
}

template <class Record>
const Record& RecordCursor<Record>::record() {
    if (hasRecord()) return *runWide<Selection<Record>>().record;
    reportProblem(fmt::format("No row of {} is selected", Record::kTable));
    return kBlankRecord<Record>;
}

// The member templates are defined only here, so a further record type needs its own line before
// other sources can link against its cursor.
template class RecordCursor<StageMasterRecord>;
template class RecordCursor<SelectTextMasterRecord>;
template class RecordCursor<CharacterRecord>;
template class RecordCursor<CharacterSkillRecord>;
template class RecordCursor<StressNameMasterRecord>;
template class RecordCursor<clear_bonusRecord>;

bool MasterClearBonus::clearFlag(int medal) {
    const UserStageDto* stage = selectedStageEntry();
    return stage && stage->GetStageClearMCoin(medal);
}

void MasterClearBonus::setClearFlag(int medal) {
    UserStageDto* stage = selectedStageEntry();
    if (!stage) return;
    stage->SetStageClearMCoin(medal);
    userData().SaveUserStageDtoList();
}

} // namespace morvex
