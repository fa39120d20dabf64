#include "screens/help/help_controller.hpp"

#include "engine/ui/scroll_view.hpp"
#include "foundation/common.hpp"
#include "foundation/player/user_data.hpp"
#include "screens/home/home_select_controller.hpp"

namespace morvex {

void HelpPageWindow::beforeOpening() {
    if (rewound_) rewound_->scrollToTop();
}

void HelpContoroller::open(HelpPage page) {
    auto window = pages_.find(page);
    // Laid out before it is listed, so that a page that cannot be laid out leaves no empty entry behind.
    if (window == pages_.end()) window = pages_.emplace(page, parts_.layOutPage(page, *this)).first;
    window->second->OnFadeIn();
}

void HelpContoroller::OnOpening() {
    HomeSelectController::Instance()->OnOpening();
}

void HelpContoroller::OnEnding() {
    HomeSelectController::Instance()->OnEnding();
}

void HelpContoroller::OmakeButtonChack() {
    parts_.OmakeButton->setActive(userDto().StageClearMaxID == Common::kLastMainStage + 1);
}

void HelpContoroller::FadeAllOut() {
    for (const auto& [page, window] : pages_) window->FadeOut();
}

} // namespace morvex
