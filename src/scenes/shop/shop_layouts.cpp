/*
 * Lays out the coin shop as a scene, as a scrolling list for any given body, and as a skill window
 * with a sideways strip. Both kinds of list go through addShop, which joins a Shop to its purchase
 * question and its result panel. The layouts make no rows themselves: they pass an empty content
 * object and a row function, addListRow or addStripRow, and the Shop makes the rows from these.
 * Clicks are connected last, when the controllers they call exist.
 */
#include "scenes/shop/shop_layouts.hpp"

#include "backend/account/login.hpp"
#include "backend/coins/coin_views.hpp"
#include "backend/stamina/stamina.hpp"
#include "engine/files/settings.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "scenes/home/life_window.hpp"
#include "scenes/kit/kit.hpp"
#include "screens/shop/shop.hpp"
#include "screens/shop/skill_shop.hpp"
#include "screens/skills/skill_slots.hpp"

namespace morvex {
namespace {

/// The shop sounds a tap itself, since a swipe over a row is none.
Button& rowButton(Object& parent, Vec2 at, Vec2 size) {
    return kit::button(parent, "Item", {.at = at, .size = size, .color = kit::kWhite, .sound = {}});
}

Text& priceTag(Object& face, Vec2 at) {
    return kit::counter(face, "Price", {.icon = "Icons/mcoin", .at = at, .size = {104, 46}});
}

ItemDate& addListRow(Object& content) {
    // Sets no place of its own, unlike a strip row, which works out its position itself.
    Button& button = rowButton(content, {}, {530, 112});
    Object& face = kit::face(button);
    return button.object().add<ItemDate>(
        {.buyButton = button,
         .itemImage = kit::picture(face, "Picture", "Icons/gift", {.at = {-208, 3}, .size = {84, 84}}),
         .itemNaneText = kit::label(face, "Name", {.at = {-7, 22}, .size = {290, 40}, .font = 27, .align = side::left}),
         .itemDescriptionText =
             kit::label(face, "Description",
                        {.at = {-7, -18}, .size = {290, 34}, .font = 20, .color = kit::kNavy, .align = side::left}),
         .price = priceTag(face, {198, 3})});
}

ItemDate& addStripRow(Object& strip) {
    constexpr Vec2 kSize{172, 270};
    // Counted before the new button joins the strip. The rows thus land at -kStep, 0, +kStep and
    // so on; counting afterwards would shift them all by one step. The strip has to be emptied
    // before it is filled again, or new rows continue to the right of the old ones.
    const auto place = static_cast<float>(strip.children().size());
    Button& button = rowButton(strip, {(place - 1) * SkillShopItemMoveController::kStep, 0}, kSize);
    Object& face = kit::face(button);
    // Added before the picture and the texts so that it lies beneath them. Rows of the scrolling
    // list have no such marker and leave skill_active unset.
    Object& marker =
        kit::panel(face, "skill_active",
                   {.at = {0, 3.5f}, .size = kSize - Vec2{8, 15}, .color = kit::kSun, .radius = 14, .outline = 0});
    return button.object().add<ItemDate>(
        {.buyButton = button,
         .itemImage = kit::picture(face, "Picture", "Icons/gift", {.at = {0, 62}, .size = {116, 116}}),
         .itemNaneText = kit::label(face, "Name", {.at = {0, -17}, .size = {156, 30}, .font = 19}),
         .itemDescriptionText =
             kit::label(face, "Description", {.at = {0, -46}, .size = {160, 28}, .font = 17, .color = kit::kNavy}),
         .price = priceTag(face, {0, -90}),
         .skill_active = marker});
}

Text& addBalance(Object& body, Vec2 at) {
    kit::label(body, "BalanceLabel", {.key = "Shop/Balance", .at = at - Vec2{72, 0}, .font = 22});
    return kit::counter(body, "Balance", {.icon = "Icons/mcoin", .at = at + Vec2{72, 0}, .size = {140, 46}});
}

/// Gives a list its question and its result panel.
template <class List>
Shop& addShop(Object& root, Shop::Setup parts, const kit::Notice& result) {
    // Fills in the three parts that callers leave out: the pop-up, its message and the result
    // panel. List must be Shop or derive from it, since the result and both click handlers are
    // bound as Shop.
    const auto question = kit::question(root, "ShopMcoinPop", {.title = "Shop/Pop/Title", .color = kit::kTeal});
    parts.ShopMcoinPop = question.root;
    parts.question = question.message;
    parts.resultPanel = result.root.add<ResultPanel>();
    Shop& shop = root.add<List>(std::move(parts));
    question.yes.onClick(shop, &Shop::OnYes);
    question.no.onClick(shop, &Shop::OnNo);
    return shop;
}

Object& addStrip(Object& root, Object& body) {
    using Pager = SkillShopItemMoveController;
    // Exactly as wide as the rows in view, with Clip cutting off the rest. The pager moves the
    // strip inside it, while the arrows hang on the body, where they are not clipped.
    Object& viewport = body.child("Viewport", {.at = {0, 138}, .size = {Pager::kStep * Pager::kRowsInView, 280}});
    viewport.add<Clip>();
    Object& strip = viewport.child("Content");
    Button& left =
        kit::roundButton(body, "LeftArrow", {.icon = "Icons/arrow_left", .at = {-232, -52}, .color = kit::kSky});
    Button& right =
        kit::roundButton(body, "RightArrow", {.icon = "Icons/arrow_right", .at = {232, -52}, .color = kit::kSky});
    auto& pager = root.add<Pager>({.strip = strip, ._leftArrow = left.object(), ._rightArrow = right.object()});
    left.onClick(pager, &Pager::OnButtonLeft);
    right.onClick(pager, &Pager::OnButtonRight);
    return strip;
}

} // namespace

Shop& addItemShop(Object& root, Object& body, std::string catalogVersion) {
    // Leaves room for the balance above. In a body of 600 by 900 the list is 780 high around -38
    // and ends at 352; the balance, 46 high around 382, starts at 359.
    ScrollView& list = kit::list(body, "Items", {.at = {0, -38}, .size = {body.size.x - 40, body.size.y - 120}});
    return addShop<VirtualCurrencyShop>(root,
                                        {.catalogVersion = std::move(catalogVersion),
                                         .content = list.content(),
                                         .itemPrefab = addListRow,
                                         .virtualCurrencyText = addBalance(body, {0, body.size.y / 2 - 68})},
                                        kit::notice(root, "ResultPanel", {.height = 320}));
}

void addSkillShop(Object& canvas) {
    auto window = kit::window(canvas, "SkillShopPanel", {.title = "Shop/SkillTitle", .height = 670});
    Object& strip = addStrip(window.root, window.body);
    Object& details = kit::well(window.body, "Details", {0, -202}, {540, 190});

    // Made here and not in addShop, because this panel gets a picture and a button of its own and
    // is higher for them, 420 against 320.
    const auto result = kit::notice(window.root, "ResultPanel", {.height = 420});
    // Lifts the message clear of the purse and the button, which share the place below it.
    result.message.object().position.y += 44;
    // After a purchase the button covers the empty purse.
    kit::picture(result.body, "NoCoins", "Icons/mcoin_empty", {.at = {0, -46}, .size = {64, 64}});
    // Reaches from -86 to -10, the purse only from -78 to -14, and it is added later, so it hides
    // the purse whenever it is shown. The Shop gets it as ResultPanel_YesButton.
    Button& set = kit::button(result.body, "YesButton",
                              {.label = "Shop/Pop/Set", .at = {0, -48}, .size = {300, 76}, .sound = kSeId_SkillSet});

    Shop& list = addShop<Shop>(window.root,
                               {.catalogVersion = kSkillCatalog,
                                .content = strip,
                                .itemPrefab = addStripRow,
                                .selectsFirst = true,
                                .virtualCurrencyText = addBalance(window.body, {0, -52}),
                                .ResultPanel_YesButton = set.object()},
                               result);
    auto& shop = window.root.add<SkillShopWindow>(
        {.window = window.parts(),
         .SkillShop = list,
         .SkillShopSkillNameText =
             kit::label(details, "Name", {.at = {0, 52}, .size = {500, 40}, .font = 27, .color = kit::kNavy}),
         .SkillShopText = kit::label(details, "Description", {.at = {0, -10}, .size = {510, 80}})});
    window.close.onClick(shop, &SkillShopWindow::OnFadeOut);
    // Captures the shop and the panel object themselves, not the local notice, which is gone by
    // the time of a click. The panel is hidden before the skill is set.
    set.onClick(shop, [&shop, &panel = result.root] {
        panel.setActive(false);
        shop.OnSetBoughtSkill();
    });
}

void layOutShop(Object& scene) {
    addSceneSound(scene);
    Object& canvas = kit::canvas(scene, "Canvas");
    kit::picture(canvas, "Office", "Offices/Office_3");
    Object& body = kit::panel(canvas, "ShopPanel", {.at = {0, 66}, .size = {600, 900}, .radius = 28, .lip = 6});
    kit::tag(body, "Title", {.key = "Shop/Title", .at = {0, 450}, .size = {360, 60}, .font = 28});
    Button& back =
        kit::button(canvas, "BackButton",
                    {.label = "Common/Back", .at = {0, -436}, .color = kit::kSky, .sound = kSeId_CloseWindow});
    Shop& shop = addItemShop(canvas, body, kSkillCatalog);
    auto& controller = scene.child("ShopController").add<ShopController>(shop);
    back.onClick(controller, &ShopController::OnClick_Back_Button);
    // Receives the shop's body and its controller; the background and the Back button are not in
    // the list.
    scene.child("InitBackend").add<InitBackend>(std::vector<Ref<Object>>{body, controller.object()});
    // OnView alternates between showing and dropping the rows, so running out of lives through
    // these tools toggles the list.
    if (settings().flag("developer")) addLifeTools(canvas).onNoLife(shop, &Shop::OnView);
}

} // namespace morvex
