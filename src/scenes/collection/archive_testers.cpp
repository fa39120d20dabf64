/*
 * Builds a popup and a scene that each give a test component a framed image. The popup is opened
 * by a button the caller passes in, here from the album's menu, and has a button of its own to
 * step on, while the scene offers just the way back to "Home". Both take their image from one
 * helper, so its size stays the same in the two places.
 */
#include "collection/archive_testers.hpp"

#include "foundation/transitions/fade_controller.hpp"
#include "scenes/collection/pieces.hpp"

namespace morvex {
namespace {

Image& addTestImage(Object& parent) {
    return kit::picture(kit::well(parent, "Mount", {0, 60}, {220, 284}), "Image", {}, {.size = {192, 256}});
}

} // namespace

void addArchiveTester(Object& owner, Button& opener) {
    const kit::Popup popup = kit::popup(owner, "TestAsset", {.title = "Collection/Menu/TestArchive", .height = 520});
    Button& next = kit::button(popup.body, "NextButton", {.text = "next", .at = {120, -190}, .size = {210, 76}});
    auto& tester = popup.root.add<TestAsset>({.text = kit::label(popup.body, "Text", {.at = {0, -114}}),
                                              .img = addTestImage(popup.body),
                                              .btn_text = kit::caption(next)});
    next.onClick(tester, &TestAsset::OnNext);
    addWayOut(popup, "Common/Close", {-120, -190});
    // Captures the popup's root object by reference, not the local popup, which is gone once this
    // function returns.
    opener.onClick(popup.root, [&root = popup.root] { root.setActive(true); });
}

void layOutTestScene2(Object& scene) {
    Object& canvas = kit::canvas(scene, "Canvas");
    addWallpaper(canvas, "Wall", kit::kNavy);
    kit::tag(canvas, "Title", {.key = "Collection/Menu/TestArchive", .at = {0, 270}, .size = {360, 60}});
    addTestImage(canvas).object().add<TestAsset2>();
    kit::button(canvas, "HomeButton", {.label = "Common/Back", .at = {0, -180}, .color = kit::kSky})
        .onClick(canvas, [] { changeScene("Home", TYPE_WIPE); });
}

} // namespace morvex
