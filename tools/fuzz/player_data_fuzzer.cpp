// The player's records as text: what the service hands back on download (token-encoded) and what the save file holds.
// A text is read whole or not at all, and what was read is written out again as the same record.

#include "foundation/player/save_format.hpp"
#include "fuzz_folder.hpp"

using namespace morvex;

namespace {

template <class Record>
void readAndWriteBack(const std::string& json) {
    Record record;
    if (!fromJson(json, record)) return;
    const std::string written = toJson(record);
    Record again;
    if (!fromJson(written, again) || toJson(again) != written) __builtin_trap();
    if (DecodeJson(EncodeJson(written)) != written) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string json = DecodeJson(std::string(fuzz::bytesOf(data, size)));
    readAndWriteBack<UserDto>(json);
    readAndWriteBack<UserStageDictionary>(json);
    readAndWriteBack<UserPhotoDictionary>(json);
    readAndWriteBack<UserConfigDto>(json);
    readAndWriteBack<UserMissionList>(json);
    return 0;
}
