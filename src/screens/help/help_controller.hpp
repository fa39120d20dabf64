#pragma once

#include "foundation/windows/window.hpp"

#include <map>

namespace morvex {

class ScrollView;

/// What opens over the help's first page: its second and third page, and the topics.
enum class HelpPage {
    HelpPanel_2,
    HelpPanel_3,
    PlayRulePanael,
    SkillDescriptionPanel,
    RankUpJobPanel,
    CreditPanel,
    McoinDescription,
    LifePanel,
    RankingPanel,
    SyasindasuPanael,
    CollectionPanel,
    EventPanel,
    TermOfServicePanel,
    PolicyPanel,
    CopyRihtPanel,
    SettlementPanel,
    CommercialPanel,
    OmakePanel,
};

/// One page of the help, which counts as a window of its own.
class HelpPageWindow : public Window {
public:
    struct Setup {
        WindowParts window;
        /// Goes back to its top at each opening. Without one the page stays where it was left.
        Ref<ScrollView> rewound;
    };
    explicit HelpPageWindow(Setup parts) : Window(parts.window), rewound_(parts.rewound) {}

private:
    void beforeOpening() override;

    Ref<ScrollView> rewound_;
};

/// The help window of the home screen. A page is laid out when it is first opened, so home loads without any of them.
/// Closing the window closes every page that is still open.
class HelpContoroller : public WindowController<HelpContoroller> {
public:
    struct Setup {
        WindowParts window;
        Ref<Object> OmakeButton;
        /// Its buttons lead to this controller.
        std::function<Window&(HelpPage, HelpContoroller&)> layOutPage;
    };
    explicit HelpContoroller(Setup parts) : WindowController(parts.window), parts_(std::move(parts)) {}

    void open(HelpPage page);
    /// Offers the bonus page to a player who has cleared every stage.
    void OmakeButtonChack();
    /// The bonus page's theatre.
    void OnOpening();
    void OnEnding();

private:
    void beforeOpening() override { OmakeButtonChack(); }
    void afterClosing() override { FadeAllOut(); }
    void FadeAllOut();

    Setup parts_;
    std::map<HelpPage, Ref<Window>> pages_;
};

} // namespace morvex
