#pragma once

#include "backend/queue/values.hpp"
#include "foundation/base/singleton.hpp"

#include <array>
#include <deque>

namespace morvex {

class Image;
class Text;

/// What the queue keeps of its answers for the whole run.
struct CommuData {
    std::map<std::string, Catalog> catalogItems;
    /// The balance that the last credit of each currency returned.
    std::map<std::string, int> userVirtualCurrency;
};

/// The game's road to the service: a queue that runs one request at a time behind an overlay which takes all touches.
/// A failed request stays at the head, with the error panel up, until a retry succeeds; only the operations that take a
/// `Failure`, and the name change, can end otherwise. Callbacks run while their request is still the head, so what they
/// queue comes after all that is already waiting.
///
///     CommContoller::Instance()->GetNews(10, tied(*this, &News::onNews));
///
/// The queue is in comm_contoller.cpp, its operations in operations.cpp, the overlay's look in comm_overlay.cpp, its
/// advice in comm_advice.cpp, and the renewed login and the lost account in comm_login.cpp.
class CommContoller : public SingletonComponent<CommContoller> {
public:
    struct Setup {
        Ref<Object> Black;
        Ref<Object> Panels;
        Ref<Image> indicator;
        Ref<Object> WordSet;
        Ref<Object> retryButton;
        Ref<Object> cencelButton;
        Ref<Text> messageText;
        /// Tells the player what to do about the message, which may be a mere code name.
        Ref<Text> advice;
        Ref<Object> LoadPanael_IOS;
        float LoadTime = 30;
    };

    explicit CommContoller(Setup parts) : parts_(std::move(parts)) {}

    /// How a request looks while it runs and when it has failed. A draw and `Wait` leave the overlay as it is.
    enum class UITypes { Indicator, Retry, Cancel, RetryOrCancel, Gacha, Wait };

    /// The service no longer has the account in play for this device. All requests have been dropped unanswered, so the
    /// scene that made them can't go on.
    Signal<> onAccountLost;

    /// Runs `action` once every request queued so far has ended: at once if there is none.
    void Wait(Action<> action);

    // The account.
    bool IsLogin() const;
    bool NewlyCreated() const;
    /// `UserDate` holds the account's id and its name, or none, by the time of `success`.
    void Login(Action<> success);
    /// `failure` runs if the player cancels.
    void LoginWithEmailAddress(std::string email, std::string password, Action<> success, Failure failure);
    void AddUsernamePassword(std::string email, std::string password, Action<> success, Failure failure);
    /// A refused name can only be cancelled, and then nothing runs.
    void UpdateDisplayName(std::string name, Action<> success);
    void UpdateUserData(TextsByKey data, Permission permission, Action<> success);
    /// An answer that `accept` turns down counts as a failed call.
    void GetUserData(std::string playerId, std::vector<std::string> keys, Action<const TextsByKey&> success,
                     std::function<bool(const TextsByKey&)> accept = {});

    // The rankings. Around a player who has no value there are no rows.
    /// With an `eventId` the value counts for that event, even if the next one has begun meanwhile.
    void UpdatePlayerStatistics(std::string statistic, int value, Action<> success = {}, int eventId = 0);
    void GetLeaderboard(std::string statistic, int start, int count, Action<const Leaderboard&> success);
    void GetLeaderboardAroundPlayer(std::string statistic, int count, Action<const Leaderboard&> success);
    void GetPreviousRanking(std::string statistic, int start, int count, Action<const Leaderboard&> success);
    void GetPrevLeaderboardAroundPlayer(std::string statistic, int count, Action<const Leaderboard&> success);

    // Items and coins. To sell something for coins, call `spendCoins`.
    /// Each catalog is fetched once in a run.
    void GetCatalogItems(std::string catalogVersion, Action<const Catalog&> success, Failure failure = {});
    void GetUserInventory(Action<const Inventory&> success);
    /// Too few coins end in `failure` at once, with no panel. Hands on the uses now held of the item.
    void BuyItem(std::string catalogVersion, std::string itemId, int price, std::string currency, Action<int> success,
                 Failure failure = {}, std::string callId = {});
    /// Holding too few ends in `failure` at once, with no panel.
    void ConsumeItem(std::string itemId, int count, Action<> success = {}, Failure failure = {},
                     std::string callId = {});
    /// The paid and the free coins.
    void GetVirtualCurrency(Action<const Balances&> success, Failure failure = {});
    void GetUserVirtualCurrency(std::string currency, Action<int> success);
    /// Hands on the new balance.
    void AddUserVirtualCurrency(int amount, std::string currency, Action<int> success = {}, Failure failure = {},
                                std::string callId = {});
    /// Hands on the new balance.
    void SubtractUserVirtualCurrency(int amount, std::string currency, Action<int> success = {}, Failure failure = {},
                                     std::string callId = {});

    // What is the same for all players.
    void GetNews(int count, Action<const NewsList&> success);
    void GetTitleData(std::vector<std::string> keys, Action<const TextsByKey&> success);
    /// A drop table's odds in percent, from rarity B to SSR; all 0 if the service names none.
    void GetGachaOdds(std::string tableId, Action<const std::array<int, 5>&> success);

    // The server scripts. One that reports an error can be cancelled, which runs `failure`.
    /// Hands on the current event as JSON, or "-1".
    void GetEvent(Action<const std::string&> success, Failure failure = {});
    /// Spends one bought "Gacha" item and hands on the item id of the photo that it granted.
    void Gacha(const std::string& catalogVersion, const std::string& tableId, Action<const std::string&> success,
               Failure failure = {});
    /// Too few coins end in `failure` at once, with no panel.
    void SubtractVirtualCurrency(int paid, int free, Action<> success, Failure failure = {}, std::string callId = {});

    /// An id for a call that may be sent again, even by the next start of the game: the service carries out one id's
    /// call once, as long as it remembers the answer.
    static std::string newCallId();

    // The overlay.
    void OnRetry();
    void OnCancel();
    /// Shows the indicator until the queue next drains, and the long-load panel after `LoadTime`.
    void ShowUI_Indicator();
    /// The same without the long-load panel.
    void ShowUI_Indicator_Second();
    void Load_IOS_Complete();
    /// Whether the overlay hides the scene. A draining queue turns this on everywhere but at home.
    void SetBlack(bool shown);
    /// Picks a new picture for the indicator.
    void SetStressImage();

    bool isIdle() const { return requests_.empty(); }
    /// The error panel is up.
    bool hasFailed() const { return failed_; }
    bool isCallInFlight() const { return !isIdle() && !hasFailed(); }
    const CommuData& data() const { return data_; }

private:
    struct Request {
        UITypes uITypes;
        /// Starts the call; again at each retry.
        Action<> request;
        /// Ends the request, with `Success` or the code that it was cancelled with.
        Action<ErrorCode> callback;
        /// Fails the present try.
        Failure fail;
    };

    /// How a request looks, and what its failure offers the player.
    struct Manner {
        UITypes running = UITypes::Indicator;
        UITypes failed = UITypes::Retry;
        /// The refusal that is the caller's business: it ends the request with no panel.
        ErrorCode endsAtOnce = ErrorCode::Success;
        /// Whether a refusal that retrying can't help offers cancel. Nothing goes on without a login, so it has none.
        bool mayGiveUp = true;
        /// The call sends the player's name, so a bad argument is a bad name.
        bool aboutName = false;
        /// The id that all tries share; a new one if empty.
        std::string callId;
    };

    void awake() override;

    template <class... Result, class Call>
    void enqueue(Action<Result...> success, Failure failure, Manner manner, Call call);
    template <class... Result, class Call>
    void enqueue(Action<Result...> success, Call call);

    void AddRequest(Request request);
    void DoRequest();
    void logInAgainFor(const Request& head);
    void dropAll();
    void OnSuccess() { endRequest(ErrorCode::Success); }
    void onFailure(ErrorCode code, const Manner& manner);
    void CancelRequest(ErrorCode code);
    void endRequest(ErrorCode code);
    void PopRequestAndDoNext();

    void ShowUI(UITypes type, ErrorCode code = ErrorCode::Success, bool aboutName = false);
    void HideUI() { object().setActive(false); }
    void Load_IOS() { parts_.LoadPanael_IOS->setActive(true); }

    Setup parts_;
    CommuData data_;
    std::deque<Request> requests_;
    bool failed_ = false;
    /// The service has forgotten our login, so the next call has to log in first.
    bool tokenRefused_ = false;
    ErrorCode currErrorCode_ = ErrorCode::Success;
};

inline CommContoller& requestQueue() {
    return *CommContoller::Instance();
}

} // namespace morvex
