// The album: its three tabs, its tiles, and the pop-ups for looking at a photo, selling and extending the folder.

#include "collection/album/collection_controller.hpp"
#include "collection/album/folder.hpp"
#include "collection/album/pages.hpp"
#include "collection/album/sale.hpp"
#include "collection/album/slots.hpp"
#include "engine/files/settings.hpp"
#include "foundation/master/master_data.hpp"
#include "scenes/collection/collection_layouts.hpp"
#include "scenes/collection/pieces.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

using Album = CollectionController;
using Folder = CollectionSelectController_Folder;
using Sale = Collection_BuyPhoto;

// Measured from the centre of the window's body: x runs from -305 to 305 and y from -480 to 480.
// The positions below rely on this.
constexpr Vec2 kBodySize{610, 960};
// Four cells of 142 take 568, which leaves 18 over, so a fifth column would not fit.
constexpr float kPageWidth = 586;
constexpr Vec2 kCell{142, 172};
constexpr int kCatalogueRows = 4;
constexpr float kHeadingY = 326;
constexpr float kFooterY = -428;

// Indexed by Album::Tab, so the order must follow that enum. The names also go into object names
// and text keys, so renaming one moves its translation key too.
constexpr std::array<const char*, 3> kTabNames{"Folder", "Rare", "ID"};
// Indexed by rarity minus one: rarity 1 is "B" and rarity 5 is "SSR". The names end up in the keys
// under "Collection/Rarity/".
constexpr std::array<const char*, kRarities> kRarityNames{"B", "N", "R", "SR", "SSR"};

/// The buttons that choose each tab.
using TabButtons = std::array<Ref<Button>, kTabNames.size()>;

/// Adds the tab's button, and gives what lies over it while the tab is chosen.
Object& addTabButton(Object& body, Album::Tab tab, TabButtons& buttons) {
    const std::string name = kTabNames[tab];
    // The x position follows from the index: tabs 0, 1 and 2 stand at -196, 0 and 196. With a
    // width of 190 that leaves a gap of 6 between neighbours.
    kit::ButtonLook look{.label = "Collection/Tab/" + name,
                         .at = {196.f * (static_cast<float>(tab) - 1), 402},
                         .size = {190, 64},
                         .color = kit::kMist,
                         .font = 24};
    buttons[tab] = kit::button(body, name + "TabButton", look);
    // The same look is used again with another colour and no sound, so the second button covers
    // the first exactly. A change to the place or size above therefore moves both.
    look.color = kit::kSun;
    look.sound = {};
    return kit::button(body, name + "Tab_DummyButton", look).object();
}

// The view is added directly to the body. The tab builders count on that when they reach the body
// through view.parent() to place their tab buttons.
Object& addView(Object& body, Album::Tab tab) {
    Object& view = body.child(fmt::format("Collection_{}", kTabNames[tab]), {.size = kBodySize - Vec2{10, 10}});
    view.add<Clip>();
    return view;
}

/// `emptyKey` is what a page without tiles says.
CollectionPage& addPage(Object& sheet, Vec2 at, float height, const std::string& emptyKey = {}) {
    auto& view = sheet.child("Tiles", {.at = at, .size = {kPageWidth, height}})
                     .add<ScrollView>({.thumbColor = kit::kNavy.withAlpha(0.45f)});
    // Stays an empty reference when no key is given, and the page is handed it as it is. Otherwise
    // the note starts inactive, at the same place as the tiles.
    Ref<Object> note;
    if (!emptyKey.empty()) {
        note = sheet.child("EmptyNote", {.at = at, .active = false});
        kit::picture(*note, "Icon", "Icons/camera", {.at = {0, 60}}).color.a = 0.6f;
        kit::label(*note, "Text", {.key = emptyKey, .at = {0, -56}, .size = {520, 80}, .color = kit::kNavy});
    }
    return view.object().add<CollectionPage>({.view = view, .cell = kCell, .emptyNote = note});
}

CollectionPage& addLeaf(Object& sheet, const std::string& emptyKey = {}) {
    // Four rows of 172 plus 10 make 698. The paper and the scroll view over it share this height
    // and centre, so they must change together.
    constexpr float kHeight = kCatalogueRows * kCell.y + 10;
    kit::well(sheet, "Paper", {0, -62}, {kPageWidth, kHeight});
    return addPage(sheet, {0, -62}, kHeight, emptyKey);
}

// Builds a tab whose pages are turned with arrows. The arrows stand inside the view and go away
// with it, while the tab's buttons are put on the view's parent, where they remain when another
// tab is showing.
CollectionSelectController& addLeafing(Object& view, Album::Tab tab, std::vector<Ref<CollectionPage>> pages,
                                       TabButtons& buttons) {
    const auto arrow = [&](const char* name, const char* icon, float x) -> Button& {
        return kit::roundButton(
            view, name,
            {.icon = icon, .at = {x, kHeadingY}, .diameter = 62, .color = kit::kPaper, .sound = kSeId_Swipe});
    };
    Button& left = arrow("LeftArrow", "Icons/arrow_left", -256);
    Button& right = arrow("RightArrow", "Icons/arrow_right", 256);
    auto& controller =
        view.add<CollectionSelectController>({.pages = std::move(pages),
                                              ._leftArrow = left.object(),
                                              ._rightArrow = right.object(),
                                              .DummyButton = addTabButton(*view.parent(), tab, buttons)});
    left.onClick(controller, &CollectionSelectController::OnButtonLeft);
    right.onClick(controller, &CollectionSelectController::OnButtonRight);
    return controller;
}

// The folder is a single page, so this tab sets no arrows and its controller is given none. The
// page is 464 high around -118, reaching from 114 down to -350, which leaves the upper part of the
// view and the footer free for other pieces.
CollectionSelectController& addFolderTab(Object& view, TabButtons& buttons) {
    CollectionPage& page = addPage(view.child("CollectionPage_Folder"), {0, -118}, 464, "Collection/Empty/Folder");
    addFolderCount(view, {-180, kFooterY});
    return view.add<CollectionSelectController>(
        {.pages = {page}, .DummyButton = addTabButton(*view.parent(), Album::Tab_Folder, buttons)});
}

CollectionSelectController& addRarityTab(Object& view, TabButtons& buttons) {
    std::vector<Ref<CollectionPage>> pages;
    // Counts down so that the rarest page comes first: index 0 is "SSR" and index 4 is "B". The
    // pages start inactive, which leaves it to the controller to show one.
    for (int rarity = kRarities; rarity >= 1; --rarity) {
        const std::string name = kRarityNames[rarity - 1];
        Object& sheet = view.child("CollectionPage_" + name, {.active = false});
        kit::picture(sheet, "Badge", rarityFrame("Badge", rarity), {.at = {0, kHeadingY}});
        kit::label(sheet, "Motto", {.key = "Collection/Rarity/" + name, .at = {0, -442}, .size = {560, 0}, .font = 22});
        pages.emplace_back(addLeaf(sheet, "Collection/Empty/Rare"));
    }
    return addLeafing(view, Album::Tab_Rare, std::move(pages), buttons);
}

/// Also gives the catalogue, tile by tile.
CollectionSelectController& addCatalogueTab(Object& view, std::vector<Ref<CollectionView>>& catalogue,
                                            TabButtons& buttons) {
    // Holds pointers into the master table, not copies. The placeholder is dropped before paging,
    // so it takes up no tile and does not shift the page limits.
    std::vector<const Photo*> photos;
    for (const Photo& photo : masterTable<Photo>()) {
        if (photo.ID != kPlaceholderPhoto) photos.push_back(&photo);
    }
    constexpr std::size_t kPerPage = kCatalogueRows * CollectionPage::kColumns;
    std::vector<Ref<CollectionPage>> pages;
    // Cuts the list into pages, the last of which may be short. At 16 to a page, 35 photos would
    // give pages of 16, 16 and 3. An empty list gives no page, and since first is below the size,
    // front() and back() below have an element to read.
    for (std::size_t first = 0; first < photos.size(); first += kPerPage) {
        const auto onPage = std::span(photos).subspan(first, std::min(kPerPage, photos.size() - first));
        Object& sheet = view.child(fmt::format("CollectionPage_{}", pages.size() + 1), {.active = false});
        // The heading reads only the first and last photo of the page, so it is a true range as
        // long as the master table lists the photos in order of CollectionNo.
        kit::tag(sheet, "Numbers",
                 {.text = fmt::format("{} ～ {}", onPage.front()->CollectionNo, onPage.back()->CollectionNo),
                  .at = {0, kHeadingY},
                  .size = {340, 52},
                  .color = kit::kNavy,
                  .font = 24});
        // No empty note is passed, because a page is made only when there is at least one photo to
        // put on it.
        pages.emplace_back(addLeaf(sheet));
        for (const Photo* photo : onPage) {
            auto& tile = pages.back()->append<Collection_IDView_AddController>(*photo);
            // The view component sits on the tile's own object, and the references are gathered
            // across pages in table order. The caller hands the finished list to the album.
            catalogue.emplace_back(tile.object().add<CollectionView>(tile));
        }
    }
    return addLeafing(view, Album::Tab_ID, std::move(pages), buttons);
}

// These are built before the album, whose setup needs the two panels. The buttons are handed back
// because their handlers can be bound only once the album exists.
struct PhotoPanels {
    Object& detail;
    Object& big;
    /// On the photo, and over the whole of the big one.
    Button& enlarge;
    Button& shrink;
};

PhotoPanels addPhotoPanels(Object& root) {
    const kit::Popup detail = kit::popup(root, "PhotoPanel", {.height = 900});
    // At 450, half of the popup's height of 900, the number sits astride the top edge. It has to
    // move if the height changes.
    Text& number = kit::tag(detail.body, "Number", {.at = {0, 450}, .size = {240, 56}, .color = kit::kNavy});
    Object& effect = kit::well(detail.body, "Effect", {0, -232}, {490, 140});
    Object& holder = detail.body.child("PhotoFrame", {.at = {0, 122}, .size = {400, 520}});
    // The description goes into the well, outside the holder. The holder is what becomes tappable
    // below, so a tap on the text does not enlarge the photo.
    const PhotoCard card = addPhotoCard(holder, kit::label(effect, "Text", {.size = {470, 124}, .font = 25}));
    kit::picture(holder, "Lens", "Icons/search", {.at = {196, -244}, .size = {68, 68}});
    Button& enlarge = kit::tappable(holder);
    addWayOut(detail, "Common/Close", {0, -372});

    Object& big = kit::backdrop(root, "BigPhoto", kit::kInk);
    big.setActive(false);
    Image& picture = kit::picture(big, "Photo_Big", {}, {.at = {0, 20}, .size = {630, 840}});
    kit::label(big, "Hint", {.key = "Collection/TapToClose", .at = {0, -470}, .color = kit::kMist});
    // As large as the screen, so that a tap anywhere closes the big photo, as the hint says.
    Button& shrink = big.child("CloseButton", {.size = kScreenSize}).add<Button>();

    // One controller gets the card, the big picture and the number together, so that the same
    // photo can be shown in all three places.
    root.add<CollectionRarityController>({.card = card, .Photo_Big = picture, .CollectionNo_Text = number});
    return {detail.root, big, enlarge, shrink};
}

kit::Popup addMenu(Object& root) {
    // The developer entries are two more rows of 90, which is the 180 between the two heights. The
    // flag is read again in addMenuEntries, and both places must agree or the rows will not fit.
    return kit::popup(
        root, "MenuPanel",
        {.title = "Collection/Menu", .height = settings().flag("developer") ? 560.f : 380.f, .color = kit::kTeal});
}

/// The entries of the menu that the album has been given, each of which closes it. Gives those that other controllers
/// of the album handle.
struct MenuEntries {
    Button& sale;
    Button& emptySlots;
};

MenuEntries addMenuEntries(Object& root, const kit::Popup& menu, Album& album) {
    // The entries are stacked downwards from the top in steps of 90. At a body height of 380 they
    // stand at 94 and 4, and the way out at -114. At 560 they stand at 184, 94, 4 and -86, and the
    // way out at -204.
    float y = menu.body.size.y / 2 - 96;
    const auto entry = [&](const std::string& name, const char* icon) -> Button& {
        Button& button = kit::button(
            menu.body, name + "Button",
            {.label = "Collection/Menu/" + name, .icon = icon, .at = {0, std::exchange(y, y - 90)}, .size = {440, 78}});
        // Closing the menu is bound here for all entries. What an entry does besides is added with
        // a further onClick, here or by the caller, and does not replace this one.
        button.onClick(album, &Album::OnMenuClose);
        return button;
    };
    // The braces matter: their elements are evaluated from left to right, and each call to entry
    // moves y down. That is what puts the sale above the empty slots.
    const MenuEntries entries{entry("Sale", "Icons/mcoin"), entry("EmptySlots", "Icons/retry")};
    if (settings().flag("developer")) {
        // Bound to the root with a function that takes no Folder object, since addExtension adds
        // the Folder component only after the menu has been filled.
        entry("ResetCapacity", "Icons/wrench").onClick(root, Folder::FolderMaxPhotoNum_Reset);
        addArchiveTester(root, entry("TestArchive", "Icons/wrench"));
    }
    addWayOut(menu, "Common/Close", {0, y - 28});
    return entries;
}

Button& addFooterButton(Object& bar, std::string name, const std::string& label, float x, Color color) {
    return kit::button(bar, std::move(name),
                       {.label = label, .at = {x, kFooterY}, .size = {168, 64}, .color = color, .font = 23});
}

// The extend button is returned without a handler because the Folder component that answers it is
// created last, in addExtension.
struct FolderButtons {
    Object& bar;
    Button& extend;
};

FolderButtons addFolderButtons(Object& view, Album& album) {
    Object& bar = view.child("FolderButtons");
    Button& extend = addFooterButton(bar, "ExtensionFolderButton", "Collection/Extend", 28, kit::kSky);
    addFooterButton(bar, "MenuButton", "Collection/Menu", 206, kit::kSun).onClick(album, &Album::OnMenuFadeIn);
    return {bar, extend};
}

/// Gives the sale, and the folder's button that extends it.
std::pair<Sale&, Button&> addSale(Object& root, Object& view, Album& album) {
    // These buttons stand at x 28 and 206, the same places as those in "FolderButtons". The two
    // bars therefore take turns, and this one starts hidden.
    Object& bar = view.child("SaleButtons", {.active = false});
    Button& cancel = addFooterButton(bar, "CancelButton", "Collection/Cancel", 28, kit::kSky);
    Button& buy = addFooterButton(bar, "BuyButton", "Collection/Sell", 206, kit::kCoral);

    const kit::Popup confirm = kit::popup(root, "PhotoBuyPanel", {.title = "Collection/Menu/Sale", .height = 660});
    kit::label(confirm.body, "Text", {.key = "Collection/Sale/Confirm", .at = {0, 250}, .size = {490, 0}});
    Object& tray = kit::well(confirm.body, "Chosen", {0, 76}, {490, 272});
    std::array<Ref<Image>, Sale::kMostAtOnce> chosen;
    for (int i = 0; i < Sale::kMostAtOnce; ++i) {
        // Five to a row: columns run from -188 to 188 in steps of 94, with rows at 63 and -63.
        // Index 7 gives 7 % 5 - 2 = 0, the middle of the lower row. An index of 10 or more would
        // land on a picture already placed, so kMostAtOnce must not exceed 10 without a third row.
        const Vec2 at{94.f * static_cast<float>(i % 5 - 2), i < 5 ? 63.f : -63.f};
        kit::panel(tray, "Mount", {.at = at, .size = {90, 118}, .radius = 6, .outline = 0});
        chosen[i] = kit::picture(tray, "Photo", {}, {.at = at, .size = {84, 112}});
    }
    kit::label(confirm.body, "Rates", {.key = "Collection/Sale/Rates", .at = {0, -178}, .size = {490, 0}, .font = 20});

    const FolderButtons folderButtons = addFolderButtons(view, album);
    // BuyButton and ExtensionFolderButton are given the whole bars and not single buttons, so
    // switching one also switches the buttons beside it. countText is the caption of the sell
    // button itself, whose wording can thus change with the selection.
    auto& sale = root.add<Sale>({
        .BuyButton = bar,
        .ExtensionFolderButton = folderButtons.bar,
        .BuyText = kit::label(view, "Status", {.at = {0, -372}, .size = {570, 0}, .font = 21, .color = kit::kNavy}),
        .countText = kit::caption(buy),
        .PhotoBuyPanel = confirm.root,
        .chosenPictures = chosen,
        .proceedsText = addCoinRow(confirm.body, "Proceeds", "Collection/Sale/Proceeds", -112),
        .CollectionNotBuyPhotoPanal = kit::notice(root, "NotBuyPhotoPanel", {.key = "Collection/Sale/TooMany"}).root,
    });
    cancel.onClick(sale, &Sale::BuyPanelFadeOut);
    buy.onClick(sale, &Sale::OnBuy);
    // Cancelling in the confirmation runs the same handler as the cancel button of the bar, so
    // both ways out leave the sale alike.
    addWayOut(confirm, "Collection/Cancel", {-120, -256}).onClick(sale, &Sale::BuyPanelFadeOut);
    kit::button(confirm.body, "YesButton", {.label = "Collection/Sell", .at = {120, -256}, .size = {210, 76}})
        .onClick(sale, &Sale::OnBuyRartyiChack);
    return {sale, folderButtons.extend};
}

Folder& addExtension(Object& root) {
    const kit::Popup offer =
        kit::popup(root, "ExtensionPanel", {.title = "Collection/Extention/Title", .height = 560, .color = kit::kTeal});
    kit::picture(offer.body, "Icon", "Icons/folder", {.at = {0, 186}, .size = {96, 96}});
    kit::label(offer.body, "Text", {.key = "Collection/Extention/Offer", .at = {0, 86}, .size = {490, 84}});
    addFolderCount(offer.body, {-120, -102});
    addCoinCounter(root, offer.body, {145, -102});
    addWayOut(offer, "Collection/Cancel", {-120, -204});

    // Created without a text: its message, root and close button are all handed to Folder, which
    // can word the result of an extension itself.
    const kit::Notice outcome = kit::notice(root, "CollectionPop", {});
    auto& folder = root.add<Folder>({
        .ExtensionPanel = offer.root,
        .priceText = addCoinRow(offer.body, "Price", "Collection/Price", -20),
        .ExtensionPanel_FolderMaxPop = kit::notice(root, "FolderMaxPop", {.key = "Collection/Extention/Max"}).root,
        .CollectionPop = outcome.root,
        .CollectionPopText = outcome.message,
        .PopOkButton = outcome.close.object(),
    });
    kit::button(offer.body, "YesButton", {.label = "Collection/Extend", .at = {120, -204}, .size = {210, 76}})
        .onClick(folder, &Folder::OnFolderMcoin);
    return folder;
}

// Returns the pill around the text and not the text. Switching off the text's own object would
// leave its coloured background standing.
Object& addMark(Object& parent, std::string name, const kit::TagLook& look) {
    return *kit::tag(parent, std::move(name), look).object().parent();
}

} // namespace

void layOutTile(Object& tile) {
    kit::tappable(tile, std::nullopt);
    Image& frame = kit::picture(tile, "Frame", {}, {.at = {0, 12}});
    Object& face = frame.object();
    // Hides the pill but hands back the text inside it, so the holder can write the text and reach
    // the pill through its parent.
    const auto hidden = [](Text& pill) -> Text& {
        pill.object().parent()->setActive(false);
        return pill;
    };
    // The number hangs on the tile, below the frame, while the other marks hang on the frame and
    // move with it. NewIcon, BuyText and slotMark are whole objects to be switched on and off, and
    // the remaining entries are pictures or texts to be filled.
    tile.add<TileFace>({
        .frame = frame,
        .picture = kit::picture(face, "Photo", {}),
        .CollectionNo_Text = kit::label(tile, "Number", {.at = {0, -71}, .font = 17, .color = kit::kNavy}),
        .NumText = kit::tag(face, "Count", {.at = {40, -54}, .size = {54, 32}, .color = kit::kPaper, .font = 18}),
        .drawnText =
            hidden(kit::tag(face, "Drawn", {.at = {36, 54}, .size = {64, 32}, .color = kit::kSun, .font = 17})),
        .NewIcon = kit::picture(face, "NewIcon", "Icons/new", {.at = {-42, 52}, .size = {54, 54}}).object(),
        .BuyText =
            addMark(face, "ForSale", {.key = "Collection/Sell", .size = {100, 44}, .color = kit::kCoral, .font = 22}),
        .slotMark =
            addMark(face, "InSlot", {.key = "Collection/Slot/InUse", .at = {0, -50}, .size = {104, 32}, .font = 17}),
    });
}

// Builds the views and panels first, then the album component that refers to them, and last the
// handlers and the parts that need the album. The folder and catalogue views are kept in variables
// because later steps add to them.
void addAlbum(Object& canvas) {
    const auto window = kit::window(canvas, "CollectionPanel",
                                    {.title = "Home/Collection", .height = kBodySize.y, .width = kBodySize.x});
    Object& folder = addView(window.body, Album::Tab_Folder);
    Object& catalogue = addView(window.body, Album::Tab_ID);
    const PhotoPanels photo = addPhotoPanels(window.root);
    std::vector<Ref<CollectionView>> views;
    TabButtons tabButtons;
    const kit::Popup menu = addMenu(window.root);
    // The order of the initialisers counts: addCatalogueTab fills views while .tabs is evaluated,
    // and .Collection then moves the list out. Were it moved first, the album would get an empty
    // list. The tabs themselves are listed in the order of Album::Tab.
    auto& album = window.root.add<Album>({
        .window = window.parts(),
        .tabs = {addFolderTab(folder, tabButtons), addRarityTab(addView(window.body, Album::Tab_Rare), tabButtons),
                 addCatalogueTab(catalogue, views, tabButtons)},
        .Collection = std::move(views),
        .progressText = kit::label(catalogue, "Progress", {.at = {0, -442}, .size = {560, 0}, .font = 22}),
        .photoPanel = photo.detail,
        .BigPhotoPanel = photo.big,
        .MenuPanel = menu.root,
    });
    // Runs after the setup above, which filled tabButtons. The tab is captured by value because
    // the loop variable changes from round to round.
    for (const auto tab : {Album::Tab_Folder, Album::Tab_Rare, Album::Tab_ID}) {
        tabButtons[tab]->onClick(album, [&album, tab] { album.SetArrow(tab); });
    }
    photo.enlarge.onClick(album, &Album::OnBigPhoto);
    // This button was added bare, without a look that names a sound, so the handler plays the
    // closing sound before fading the photo out.
    photo.shrink.onClick(album, [&album] {
        Sound::PlaySE_CloseWindow();
        album.OnBigPhotoFadeOut();
    });
    const MenuEntries entries = addMenuEntries(window.root, menu, album);
    window.close.onClick(album, &Album::OnFadeOut);
    entries.emptySlots.onClick(addSlots(window.root, folder), &PhotoSlots::SetImageFlagReset);
    // The sale's setup also builds the normal footer of the folder, because it needs both bars.
    // That is why the extend button comes back from here and is bound two lines further down.
    const auto [sale, extend] = addSale(window.root, folder, album);
    entries.sale.onClick(sale, &Sale::OnBuyButtonFadein);
    extend.onClick(addExtension(window.root), &Folder::OnExtensionFolder);
}

} // namespace morvex
