/*
 * Steps through reading the photo archive and showing one picture from it, by name and by path,
 * with a counter that chooses the step.
 */
#include "collection/archive_testers.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/state/resources.hpp"

namespace morvex {
namespace {

constexpr std::string_view kTestPath = "Picture/Event_small/E52_B1_s";
constexpr std::string_view kTestName = "E52_B1_s";

// Starts at 1 because btn_flag is 0 before the first press and is raised before the switch reads
// it.
enum Step { Open = 1, Reopen, ShowByName, ClearAndLoad, ShowByPath };

/// Without the archive the image keeps what it has.
void showIn(Image& image, std::string_view filePass) {
    if (Picture picture = resources().photo(filePass)) image.picture = std::move(picture);
}

} // namespace

void TestAsset::start() {
    parts_.text->setText("wait");
}

void TestAsset::OnNext() {
    if (btn_flag == ShowByPath) return scenes().load("TestScene2");
    parts_.btn_text->setText("next " + std::to_string(++btn_flag));
    switch (btn_flag) {
    case Open:
    case Reopen: resources().readArchive(kPhotoArchive); break;
    case ShowByName: showIn(*parts_.img, kTestName); break;
    case ClearAndLoad:
        parts_.img->picture = {};
        // The loaded picture is not put into the image, which stays empty until the next press
        // asks for it by path.
        resources().photo(kTestPath).load();
        break;
    case ShowByPath: showIn(*parts_.img, kTestPath); break;
    }
}

void TestAsset2::start() {
    showIn(*object().get<Image>(), kTestPath);
}

} // namespace morvex
