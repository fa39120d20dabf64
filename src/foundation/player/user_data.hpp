#pragma once

#include "foundation/base/singleton.hpp"
#include "foundation/player/user_records.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace morvex {

/// Who is logged in. Both texts are empty until the login has answered.
struct UserDate : BaseModel<UserDate> {
    std::string AccountId;
    std::string UserName;
};

/// The logged-in player's private data on the game service. Requests are carried out in the order they were made, and
/// one that fails is shown to the player and tried again, so a callback runs only after a success.
class RemoteSaves {
public:
    using Texts = std::map<std::string, std::string>;

    virtual ~RemoteSaves() = default;

    virtual void upload(Texts texts, std::function<void()> done) = 0;
    /// Hands the keys that exist to `accept`. If it refuses them as unreadable, the request has failed like any other.
    virtual void download(std::vector<std::string> keys, std::function<bool(const Texts&)> accept,
                          std::function<void()> done) = 0;
};

/// Holds the player's data for the whole run. The settings live in the local save file and are written at each change.
/// The player record, the stages and the photos live on the service: a change marks its part modified, and the next
/// upload, at the latest the one on quitting, sends the marked parts whole. The missions are written to the local file
/// at each change, and also travel with the player record, which holds their rewards: a claim and its reward reach the
/// service in one call, so a crash can neither lose the reward of a claim nor let it be claimed twice.
class GameUserDataManager : public BaseModel<GameUserDataManager> {
public:
    using Callback = std::function<void()>;

    GameUserDataManager();

    void connect(std::unique_ptr<RemoteSaves> remote) { remote_ = std::move(remote); }

    // Each is made on first use, from the local save file or as a new player's.
    morvex::UserDto& UserDto();
    morvex::UserConfigDto& UserConfigDto();
    UserMissionList& UserMissionDtoList();
    UserStageDictionary& UserStageDtoDic();
    UserPhotoDictionary& UserPhotoDtoDic();

    // These mark a part modified.
    void SaveUserDto() { ++user_.changes; }
    void SaveUserStageDtoList() { ++stages_.changes; }
    void SaveUserPhotoDtoList() { ++photos_.changes; }

    bool userDataModified() const { return user_.modified(); }
    bool stageDataModified() const { return stages_.modified(); }
    bool photoDataModified() const { return photos_.modified(); }
    bool missionDataModified() const { return missions_.modified(); }

    // These write the local save file at once. The missions are also marked modified.
    void SaveUserConfigDto();
    void SaveUserMissionDtoList();
    /// Deletes the stored settings, and nothing else.
    void AllDeleteSaveData();

    /// Uploads the modified parts. With none, the callback runs at once. A component's callback should be `tied`.
    void UpdateModifiedSaveData(Callback callback = {});
    /// The missions go with the player record.
    void UploadSaveData(bool userData, bool stageData, bool photoData, Callback callback = {});
    /// Replaces the chosen parts by those that the service holds, the missions with the player record if the service
    /// has them. Changes made for this account go up first.
    void DownloadSaveData(bool userData, bool stageData, bool photoData, Callback callback = {});
    /// For a device that is moving to another account: while held, an upload sends nothing and leaves the parts marked.
    /// The next download ends the hold.
    void holdUploads(bool held) { uploadsHeld_ = held; }

    /// A stage has just been cleared, so the map is to scroll to the next. Never stored.
    bool nextStageScrollFlag = false;

private:
    /// How one of the three parts stands with the service. Counting the changes, where a flag would not, tells those
    /// that an upload carried from those made while it was under way.
    struct Part {
        bool modified() const { return changes > uploadedChanges; }

        std::string_view key;
        std::function<std::string()> json;
        std::function<bool(std::string_view)> setJson;
        long changes = 0;
        long uploadedChanges = 0;
        bool unreadable = false; ///< The service's copy can't be read; it must not be replaced by what we hold.
    };

    template <class Data>
    Part makePart(std::string_view key, Data& (GameUserDataManager::*get)());
    std::vector<Part*> chosen(bool userData, bool stageData, bool photoData);
    void upload(const std::vector<Part*>& parts, Callback callback);
    void uploadOwnChanges();
    bool accept(const RemoteSaves::Texts& texts);
    RemoteSaves& remote();

    std::optional<morvex::UserDto> userDto_;
    std::optional<morvex::UserConfigDto> userConfigDto_;
    std::optional<UserMissionList> userMissionDtoList_;
    std::optional<UserStageDictionary> userStageDtoDic_;
    std::optional<UserPhotoDictionary> userPhotoDtoDic_;
    Part user_, stages_, photos_, missions_;
    std::optional<std::string> owner_; ///< The account that the data was last exchanged with.
    bool uploadsHeld_ = false;
    std::unique_ptr<RemoteSaves> remote_;
};

inline GameUserDataManager& userData() {
    return *GameUserDataManager::Instance();
}

/// The player record. After writing to it, call `userData().SaveUserDto()`.
inline UserDto& userDto() {
    return userData().UserDto();
}

inline const UserConfigDto& userConfig() {
    return userData().UserConfigDto();
}

} // namespace morvex
