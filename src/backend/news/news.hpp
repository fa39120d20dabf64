#pragma once

#include "backend/queue/values.hpp"
#include "foundation/windows/window.hpp"

namespace morvex {

class ScrollView;
class Text;

/// The notices of the home screen, gathered from the text table, the service's news and the current event.
class News : public Component {
public:
    /// A notice that there is nothing to say about has an empty body.
    struct Notices {
        NewsDate update;
        NewsDate maintenance;
        NewsDate event;
    };

    /// Reads the service's news and hands them to SetNews.
    void GetNews();
    /// Builds the notices and has the board show them.
    void SetNews(const NewsList& items);
    const Notices& NewsData() const { return newsData_; }

private:
    Notices newsData_;
};

/// The notice board. It opens by itself at every home entry, and stays open only the first time in a run.
class NoticePanellController : public WindowController<NoticePanellController> {
public:
    /// One notice on the board.
    struct Section {
        Ref<Object> heading;
        Ref<Text> body;
    };
    struct Setup {
        WindowParts window;
        Ref<News> news;
        Ref<ScrollView> board;
        Section update;
        Section maintenance;
        Section event;
    };
    explicit NoticePanellController(Setup parts) : WindowController(parts.window), parts_(std::move(parts)) {}

    void UpdateNews();

private:
    void start() override;
    void beforeOpening() override;
    void showSections();

    Setup parts_;
};

struct MessegeData {
    std::string title;
    std::string body;
};

/// The messages that an operator has left in the player's data on the service, as "title:body,title:body". Nothing in
/// the game writes any, so only developers see the list.
class Messege : public Component {
public:
    struct Setup {
        Ref<Object> parent;
        /// Adds one message's label to `parent`.
        std::function<Text&(Object& parent)> prefab;
    };
    explicit Messege(Setup parts) : parts_(std::move(parts)) {}

    void GetMessege();
    /// Lists what the last read brought.
    void OnView();

private:
    void start() override;
    void Prepare(const std::string& value);

    Setup parts_;
    std::vector<MessegeData> messegeData_;
};

} // namespace morvex
