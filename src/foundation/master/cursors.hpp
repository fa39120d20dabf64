#pragma once

#include "foundation/master/item_records.hpp"
#include "foundation/master/stage_records.hpp"

namespace morvex {

/// The selected record of a table. The selection lasts for the run, so that one scene can select what the next reads:
/// the home screen calls `MasterStageMaster::select(id)`, the play reads `MasterStageMaster::record().clearScore`.
template <class Record>
class RecordCursor {
public:
    /// A key that the table lacks leaves the cursor without a record.
    static void select(typename Table<Record>::Key key);
    static bool hasRecord();
    /// Without a record the problem is reported, and the answer is all zeros and empty texts.
    static const Record& record();
};

using MasterStageMaster = RecordCursor<StageMasterRecord>;
using MasterSelectTextMaster = RecordCursor<SelectTextMasterRecord>;
using MastercharacterMaster = RecordCursor<CharacterRecord>;
using MasterCharacterSkillMaster = RecordCursor<CharacterSkillRecord>;
using MasterStressNameMster = RecordCursor<StressNameMasterRecord>;

/// The selected stage's bonus scores, together with the medals, numbered 1 to 4, that the player has taken on it.
class MasterClearBonus : public RecordCursor<clear_bonusRecord> {
public:
    static bool clearFlag(int medal);
    /// Takes the medal, and with it those below, and marks the stage data modified. A locked stage takes none.
    static void setClearFlag(int medal);
};

} // namespace morvex
