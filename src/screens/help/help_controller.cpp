#include "screens/help/help_controller.hpp"

#include "engine/ui/scroll_view.hpp"
#include "foundation/common.hpp"
#include "foundation/player/user_data.hpp"

namespace morvex {

void HelpPageWindow::beforeOpening() {
    if (rewound_) rewound_->scrollToTop();
}

void HelpContoroller::open(HelpPage page) {
    Ref<Window>& window = pages_[page];
    if (!window) window = parts_.layOutPage(page);
    window->OnFadeIn();
}

void HelpContoroller::OmakeButtonChack() {
    parts_.OmakeButton->setActive(userDto().StageClearMaxID == Common::kLastMainStage + 1);
}

void HelpContoroller::FadeAllOut() {
    for (const auto& [page, window] : pages_) window->FadeOut();
}

} // namespace morvex
