/*
 * Creates the player's records on first use and keeps them in step with the local save file and
 * the remote service. Four of them are wrapped in a Part, which counts changes and converts its
 * record to and from text; the settings are only stored locally. Uploads encode the parts and note
 * which change count they carried, and downloads pass through accept, which replaces the records
 * and settles the counts. owner_ and uploadsHeld_ decide whether local changes may go out.
 */
#include "foundation/player/user_data.hpp"

#include "engine/core/application.hpp"
#include "engine/files/profile.hpp"
#include "foundation/common.hpp"
#include "foundation/player/save_format.hpp"

#include <stdexcept>

namespace morvex {
namespace {

constexpr int kStartingMoney = 10000;
constexpr int kCharacterCount = 16;
constexpr int kLastPhoto = 150;

UserDto newUser() {
    UserDto user{.gameMoney = kStartingMoney};
    for (int id = 1; id <= kCharacterCount; ++id) user.CharacterList.push_back({id});
    return user;
}

UserStageDictionary newStages() {
    UserStageDictionary stages;
    stages.set({.stageId = 1});
    stages.set({.stageId = Common::kEventStage});
    return stages;
}

UserPhotoDictionary newPhotos() {
    UserPhotoDictionary photos;
    // The bound is included: ids 0 to 150 make 151 entries.
    for (int id = 0; id <= kLastPhoto; ++id) photos.set({.PhotoID = id});
    return photos;
}

// The given data serves only when nothing is stored or the stored text can't be read; in the
// second case the key is also set aside. After a good read, a field that the text lacks has the
// struct's initial value, not the one given here.
template <class Data>
Data storedOr(std::string_view key, Data data) {
    const auto json = saveFile().read(key);
    if (json && !fromJson(*json, data)) saveFile().setAside(key);
    return data;
}

void runIfAny(const GameUserDataManager::Callback& callback) {
    if (callback) callback();
}

} // namespace

// The lambdas call the getter each time, so they see the current record and create it if need be.
// They hold `this`, so the manager must not move.
template <class Data>
GameUserDataManager::Part GameUserDataManager::makePart(std::string_view key, Data& (GameUserDataManager::*get)()) {
    return {.key = key,
            .json = [this, get] { return toJson((this->*get)()); },
            .setJson = [this, get](std::string_view json) { return fromJson(json, (this->*get)()); }};
}

GameUserDataManager::GameUserDataManager()
    : user_(makePart(Common::USER_DTO_PATH, &GameUserDataManager::UserDto)),
      stages_(makePart(Common::USER_STAGE_PATH, &GameUserDataManager::UserStageDtoDic)),
      photos_(makePart(Common::USER_PHOTO_PATH, &GameUserDataManager::UserPhotoDtoDic)),
      missions_(makePart(Common::USER_MISSION_PATH, &GameUserDataManager::UserMissionDtoList)) {
    application().onQuit(*this, &GameUserDataManager::uploadOwnChanges);
}

UserDto& GameUserDataManager::UserDto() {
    if (!userDto_) userDto_ = storedOr(Common::USER_DTO_PATH, newUser());
    return *userDto_;
}

UserConfigDto& GameUserDataManager::UserConfigDto() {
    // Inside this class the bare name UserConfigDto means the method, so the type needs its
    // namespace.
    if (!userConfigDto_) userConfigDto_ = storedOr(Common::USER_CONFIG_DTO_PATH, morvex::UserConfigDto{});
    return *userConfigDto_;
}

UserMissionList& GameUserDataManager::UserMissionDtoList() {
    if (!userMissionDtoList_) userMissionDtoList_ = storedOr(Common::USER_MISSION_PATH, UserMissionList{});
    return *userMissionDtoList_;
}

UserStageDictionary& GameUserDataManager::UserStageDtoDic() {
    if (!userStageDtoDic_) userStageDtoDic_ = newStages();
    return *userStageDtoDic_;
}

UserPhotoDictionary& GameUserDataManager::UserPhotoDtoDic() {
    if (!userPhotoDtoDic_) userPhotoDtoDic_ = storedOr(Common::USER_PHOTO_PATH, newPhotos());
    return *userPhotoDtoDic_;
}

void GameUserDataManager::SaveUserConfigDto() {
    saveFile().write(Common::USER_CONFIG_DTO_PATH, toJson(UserConfigDto()));
}

void GameUserDataManager::SaveUserMissionDtoList() {
    saveFile().write(Common::USER_MISSION_PATH, toJson(UserMissionDtoList()));
    ++missions_.changes;
}

void GameUserDataManager::AllDeleteSaveData() {
    saveFile().remove(Common::USER_CONFIG_DTO_PATH);
}

void GameUserDataManager::UpdateModifiedSaveData(Callback callback) {
    std::vector<Part*> modified;
    // Each part goes by its own mark here. For a claimed mission and its reward to travel
    // together, both the missions and the player record must be marked before this call.
    for (Part* part : {&user_, &stages_, &photos_, &missions_}) {
        if (part->modified()) modified.push_back(part);
    }
    upload(modified, std::move(callback));
}

// Sends the chosen parts whether or not they are marked modified.
void GameUserDataManager::UploadSaveData(bool userData, bool stageData, bool photoData, Callback callback) {
    upload(chosen(userData, stageData, photoData), std::move(callback));
}

void GameUserDataManager::upload(const std::vector<Part*>& parts, Callback callback) {
    RemoteSaves::Texts texts;
    std::map<Part*, long> carried;
    for (Part* part : parts) {
        if (part->unreadable) continue;
        texts.emplace(part->key, EncodeJson(part->json()));
        // Remembers the count that this text holds. If it is 3 now and reaches 5 before the
        // answer, 3 is recorded as uploaded and the part stays modified.
        carried[part] = part->changes;
    }
    // The callback also runs when uploads are held or all the parts were unreadable, so it doesn't
    // prove that anything was sent.
    if (texts.empty() || uploadsHeld_) return runIfAny(callback);

    owner_ = UserDate::Instance()->AccountId;
    remote().upload(std::move(texts), [carried, callback = std::move(callback)] {
        // max keeps a late answer from lowering a count that has been raised in the meantime,
        // which would mark the part modified again.
        for (const auto& [part, changes] : carried) part->uploadedChanges = std::max(part->uploadedChanges, changes);
        runIfAny(callback);
    });
}

// What was never exchanged with this account is a new player's defaults or another account's progress, and would
// overwrite the real save.
void GameUserDataManager::uploadOwnChanges() {
    // owner_ is empty until the first exchange, and an empty optional equals no string, so
    // quitting before then uploads nothing.
    if (owner_ == UserDate::Instance()->AccountId) UpdateModifiedSaveData();
}

void GameUserDataManager::DownloadSaveData(bool userData, bool stageData, bool photoData, Callback callback) {
    // Must come before the download request: requests run in order, so the service has these
    // changes before it is asked for its copy.
    uploadOwnChanges();
    std::vector<std::string> keys;
    for (const Part* part : chosen(userData, stageData, photoData)) keys.emplace_back(part->key);
    remote().download(std::move(keys), std::bind_front(&GameUserDataManager::accept, this),
                      std::bind_front(runIfAny, std::move(callback)));
}

bool GameUserDataManager::accept(const RemoteSaves::Texts& texts) {
    bool allRead = true;
    for (Part* part : {&user_, &stages_, &photos_, &missions_}) {
        const auto text = texts.find(std::string(part->key));
        // A key that the service doesn't have leaves its part and its change count as they were.
        if (text == texts.end()) continue;
        // On failure the old record stays, and upload skips the part until a later download can be
        // read.
        part->unreadable = !part->setJson(DecodeJson(text->second));
        part->uploadedChanges = part->changes;
        allRead = allRead && !part->unreadable;
    }
    // The local file is read before the login, so it must hold what the service has.
    if (texts.contains(std::string(missions_.key)) && !missions_.unreadable) {
        // Written directly, because SaveUserMissionDtoList would count a change and mark the
        // missions for upload again.
        saveFile().write(Common::USER_MISSION_PATH, toJson(UserMissionDtoList()));
    }
    owner_ = UserDate::Instance()->AccountId;
    uploadsHeld_ = false;
    return allRead;
}

std::vector<GameUserDataManager::Part*> GameUserDataManager::chosen(bool userData, bool stageData, bool photoData) {
    std::vector<Part*> parts;
    if (userData) {
        parts.push_back(&user_);
        parts.push_back(&missions_);
    }
    if (stageData) parts.push_back(&stages_);
    if (photoData) parts.push_back(&photos_);
    return parts;
}

RemoteSaves& GameUserDataManager::remote() {
    if (!remote_) throw std::logic_error("The player's data is not connected to a service");
    return *remote_;
}

} // namespace morvex
