#pragma once

#include "engine/files/profile.hpp"

#include <nlohmann/json.hpp>

#include <functional>

namespace morvex {

/// What the game owes for a deal of several calls, which it may not live to finish. An entry is written down before
/// the deal's first call, with the ids of all the calls that it may make, and struck out once the deal has ended
/// either way: sent again, even by the next start of the game, a call is carried out at most once. `kId` is the id
/// that tells an entry from the others.
///
/// The entries are in the save file, which the player can't alter, since what they say is paid out.
template <class Entry, std::string Entry::*kId>
class Ledger {
public:
    explicit Ledger(const char* key) : key_(key) {}

    std::vector<Entry> entries() const {
        const std::optional<std::string> text = saveFile().read(key_);
        if (!text) return {};
        try {
            return nlohmann::json::parse(*text).get<std::vector<Entry>>();
        } catch (const nlohmann::json::exception&) {
            saveFile().setAside(key_);
            return {};
        }
    }

    /// Those of one account: the profile may have moved to another since.
    std::vector<Entry> entriesOf(const std::string& account) const {
        std::vector<Entry> list = entries();
        std::erase_if(list, [&](const Entry& each) { return each.account != account; });
        return list;
    }

    /// Writes the entries down, each over its older self.
    void keep(const std::vector<Entry>& kept) const {
        std::vector<Entry> list = entries();
        for (const Entry& entry : kept) {
            std::erase_if(list, [&](const Entry& each) { return each.*kId == entry.*kId; });
            list.push_back(entry);
        }
        write(list);
    }
    void keep(const Entry& entry) const { keep(std::vector{entry}); }

    void forget(const Entry& entry) const {
        std::vector<Entry> list = entries();
        std::erase_if(list, [&](const Entry& each) { return each.*kId == entry.*kId; });
        write(list);
    }

    /// Changes the entry as it stands written, which may be newer than `entry`.
    void update(const Entry& entry, const std::function<void(Entry&)>& change) const {
        std::vector<Entry> list = entries();
        for (Entry& each : list)
            if (each.*kId == entry.*kId) change(each);
        write(list);
    }

private:
    void write(const std::vector<Entry>& list) const {
        list.empty() ? saveFile().remove(key_) : void(saveFile().write(key_, nlohmann::json(list).dump()));
    }

    const char* key_;
};

/// Ends the deals that this profile's account left unfinished when the game stopped. To be called after the login,
/// before anything else is queued.
void settleUnfinishedDeals();

} // namespace morvex
