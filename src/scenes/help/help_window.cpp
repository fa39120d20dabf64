/*
 * Builds the help window and, on request, the pages that open from it. One table describes the
 * pages: their names, icons, writers and heights. addHelpWindow() lays out the entries, gives
 * HelpContoroller a callback that builds a page from its id, and then ties the entries to that
 * controller. A page is written through an Article, and the two listing pages add further entries
 * that lead back to the same controller.
 */
#include "scenes/help/article.hpp"
#include "scenes/help/topics.hpp"
#include "scenes/home/home_scene.hpp"
#include "screens/help/help_controller.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace morvex {
namespace {

using enum HelpPage;

// No page is lower than the one that lists it, so none lets that one peep out.
constexpr float kShort = 800;
constexpr float kTall = 960;
// What a page's scrolling list is shorter than its window: a page of 800 has a list of 732.
// listEntries() counts on the same figure.
constexpr float kMargins = 68;
constexpr float kEntryHeight = 92;

// Declared ahead because the table in pageOf() names both functions, while they in turn reach
// pageOf() through addEntry().
void listSystems(Article& page);
void listNotices(Article& page);

// Decides whether a page's window is handed its scroll view (AtTop) or null (WhereLeft) in
// addPage().
enum class Reopens { WhereLeft, AtTop };
using enum Reopens;

// One row of the table in pageOf(). The height comes last so that rows for tall pages can leave it
// out.
struct Page {
    HelpPage id;
    /// Of its window and, with "Button" after it, of what opens that. Its texts are under "Help/" and this name.
    std::string name;
    const char* icon;
    // Fills the page. It is called once for each time addPage() builds the page, with an Article
    // that is gone afterwards.
    void (*write)(Article&);
    Reopens reopens;
    float height = kTall;

    std::string key() const { return "Help/" + name; }
};

// The table is made on the first call and kept, so the returned reference stays valid. An id
// without a row throws std::out_of_range; a new page therefore needs its row here before an entry
// can show it.
const Page& pageOf(HelpPage id) {
    static const auto pages = std::to_array<Page>({
        {HelpPanel_2, "Systems", "Icons/bulb", listSystems, AtTop, kShort},
        {HelpPanel_3, "Notices", "Icons/scroll", listNotices, AtTop, kShort},
        {PlayRulePanael, "PlayRule", "Icons/finger", topic::rules, WhereLeft},
        {SkillDescriptionPanel, "Skill", "Icons/bolt", topic::skills, WhereLeft},
        {RankUpJobPanel, "RankUp", "Icons/briefcase", topic::promotion, WhereLeft},
        {CreditPanel, "Credit", "Icons/movie", topic::credits, AtTop},
        {McoinDescription, "Mcoin", "Icons/mcoin", topic::coins, WhereLeft},
        {LifePanel, "Life", "Icons/heart", topic::lives, WhereLeft},
        {RankingPanel, "Ranking", "Icons/trophy", topic::rankings, WhereLeft},
        {SyasindasuPanael, "Gacha", "Icons/camera", topic::gacha, WhereLeft},
        {CollectionPanel, "Collection", "Icons/photo", topic::collection, AtTop},
        {EventPanel, "Event", "Icons/party", topic::events, WhereLeft},
        {TermOfServicePanel, "Terms", "Icons/book", topic::terms, AtTop, kShort},
        {PolicyPanel, "Policy", "Icons/lock", topic::policy, AtTop},
        {CopyRihtPanel, "Rights", "Icons/pencil", topic::rights, AtTop},
        {SettlementPanel, "Settlement", "Icons/money", topic::settlement, AtTop, kShort},
        {CommercialPanel, "Commercial", "Icons/shop", topic::commercial, AtTop, kShort},
        {OmakePanel, "Omake", "Icons/gift", topic::bonus, WhereLeft},
    });
    const auto page = std::ranges::find(pages, id, &Page::id);
    if (page == pages.end()) throw std::out_of_range(fmt::format("no help page {}", static_cast<int>(id)));
    return *page;
}

Button& addEntry(Object& parent, HelpPage id, kit::ButtonLook look) {
    const Page& page = pageOf(id);
    // `look` is the caller's copy to shape: place, size, colour and font are kept, while label,
    // icon and sound are set here. PlayRulePanael becomes "PlayRuleButton" with the label
    // "Help/PlayRule".
    look.label = page.key();
    look.icon = page.icon;
    look.sound = kSeId_OpenWindow;
    return kit::button(parent, page.name + "Button", look);
}

// Kept apart from addEntry() because the main window makes its buttons before there is a
// controller to open anything.
void opens(Button& entry, HelpPage id, HelpContoroller& help) {
    entry.onClick(help, [&help, id] { help.open(id); });
}

void listEntries(Article& page, std::initializer_list<HelpPage> entries) {
    // Shares the height of a short page's list among the entries, less 14 for the space between
    // them: six entries get 732 / 6 - 14 = 108 each. Both listing pages have to stay at kShort for
    // this to fit.
    const float height = (kShort - kMargins) / static_cast<float>(entries.size()) - 14;
    for (const HelpPage id : entries) {
        opens(addEntry(page.row(height), id, {.size = {536, height - 4}, .color = kit::kSand}), id, page.help());
    }
}

void listSystems(Article& page) {
    listEntries(page, {McoinDescription, LifePanel, RankingPanel, SyasindasuPanael, CollectionPanel, EventPanel});
}

void listNotices(Article& page) {
    listEntries(page, {TermOfServicePanel, PolicyPanel, CopyRihtPanel, SettlementPanel, CommercialPanel});
}

/// A page can only be opened from the one that lists it, so the order in which they come is the order they lie in.
Window& addPage(Object& help, const Page& page, HelpContoroller& controller) {
    // Set inside the callback and read after build() returns, so the callback must have run by
    // then.
    Ref<Window> window;
    scenes().build(help, [&](Object& parent) {
        const auto frame = kit::window(parent, page.name, {.title = page.key(), .height = page.height});
        ScrollView& text = kit::list(frame.body, "TextPanel", {.at = {0, -12}, .size = {580, page.height - kMargins}});
        // The article ends with this callback. Handlers that a page sets up must hold on to the
        // controller, as listEntries() does, and never to the article.
        Article article(text.content(), page.key(), controller);
        page.write(article);
        window = frame.root.add<HelpPageWindow>({frame.parts(), page.reopens == AtTop ? &text : nullptr});
        frame.close.onClick(*window, &Window::OnFadeOut);
    });
    return *window;
}

} // namespace

void addHelpWindow(Object& canvas) {
    const auto window = kit::window(canvas, "HelpPanel", {.title = "Help/Title", .height = kShort});
    Object& body = window.body;
    kit::picture(body, "Guide", "Decor/Colleague", {.at = {-196, 258}, .size = {140, 196}});
    kit::label(kit::well(body, "Greeting", {72, 262}, {390, 130}), "Text",
               {.key = "Help/Greeting", .size = {360, 120}});

    // Collects the buttons until the controller exists, as its setup needs one of them. The vector
    // holds pointers to the buttons, so its growth does not disturb the references that `entry`
    // returns.
    std::vector<std::pair<Button*, HelpPage>> entries;
    const auto entry = [&](HelpPage id, const kit::ButtonLook& look) -> Button& {
        return *entries.emplace_back(&addEntry(body, id, look), id).first;
    };
    // Three tiles 172 wide at -182, 0 and 182 leave gaps of 10 and reach from -268 to 268, the
    // same 536 as the wide entries below.
    float x = -182;
    for (const HelpPage id : {PlayRulePanael, SkillDescriptionPanel, RankUpJobPanel}) {
        entry(id, {.at = {x, 72}, .size = {172, 160}});
        x += 182;
    }
    entry(HelpPanel_2, {.at = {0, -72}, .size = {536, kEntryHeight}, .color = kit::kSky});
    entry(HelpPanel_3, {.at = {0, -182}, .size = {536, kEntryHeight}, .color = kit::kSky});
    entry(CreditPanel, {.at = {0, -292}, .size = {536, kEntryHeight}, .color = kit::kSky});

    // The Omake button is made while this setup is being filled, which also appends it to
    // `entries`, so the loop below ties it like the others. At 394 by 134 it overlaps the
    // greeting's well by 2 units on each side.
    auto& help = window.root.add<HelpContoroller>({
        .window = window.parts(),
        // It takes the place of the greeting.
        .OmakeButton =
            entry(OmakePanel, {.at = {72, 262}, .size = {394, 134}, .color = kit::kCoral, .font = 34}).object(),
        .layOutPage = [&root = window.root](HelpPage id, HelpContoroller& controller) -> Window& {
            // Pages are built under the help window's own root, which the callback holds by
            // reference and which therefore has to outlive it.
            return addPage(root, pageOf(id), controller);
        },
    });
    // This has to come after the controller is made and after the last call of `entry`; a button
    // added later would open nothing.
    for (const auto& [button, id] : entries) opens(*button, id, help);
    window.close.onClick(help, &HelpContoroller::OnFadeOut);
}

} // namespace morvex
