/*
 * Fills the help pages on credits, rights, terms, policy, settlement and commerce. A topic
 * function is handed the page to fill and adds its parts in reading order: a gallery where it has
 * one, then a lead paragraph or a run of keyed sections. Credits and rights walk the same table of
 * works through listWorks and differ in the callback that writes an entry. Nothing is kept between
 * calls, so a page can be filled on its own and in whatever order.
 */
#include "scenes/help/article.hpp"
#include "scenes/help/topics.hpp"

namespace morvex {
namespace {

/// Something by others that the game is made with, as its Debian package's copyright file describes it.
struct Work {
    /// A key under "Help/Works/".
    std::string_view kind;
    const char* name;
    const char* licence;
    const char* holder;
};

// Rows of one kind have to stand together. A heading is written wherever the kind changes from the
// row before, so a font placed after the libraries would bring up a second Fonts heading.
constexpr auto kWorks = std::to_array<Work>({
    {"Fonts", "RocknRoll One", "SIL OFL 1.1", "The RocknRoll Project Authors"},
    {"Fonts", "IPAex Gothic", "IPA Font License 1.0", "CITPC"},
    {"Fonts", "Noto Color Emoji", "SIL OFL 1.1, Apache 2.0", "Google Inc."},
    {"SoundFont", "TimGM6mb", "GPL 2", "Tim Brechbill, David Bolton"},
    {"Libraries", "SDL2", "zlib", "Sam Lantinga"},
    {"Libraries", "SDL2_image", "zlib", "Sam Lantinga"},
    {"Libraries", "SDL2_ttf", "zlib", "Sam Lantinga"},
    {"Libraries", "FreeType", "FreeType License", "David Turner, Robert Wilhelm, Werner Lemberg"},
    {"Libraries", "pixman", "MIT", "The Open Group, Keith Packard et al."},
    {"Libraries", "Box2D", "MIT", "Erin Catto et al."},
    {"Libraries", "OpenAL Soft", "LGPL 2+", "The OpenAL team"},
    {"Libraries", "libsndfile", "LGPL 2.1+", "Erik de Castro Lopo et al."},
    {"Libraries", "nlohmann/json", "MIT", "Niels Lohmann"},
    {"Libraries", "OpenSSL", "Apache 2.0", "The OpenSSL Project Authors"},
    {"Libraries", "libzip", "BSD 3-Clause", "Dieter Baron, Thomas Klausner"},
    {"Libraries", "SQLite", "Public domain", "D. Richard Hipp"},
    {"Libraries", "SQLiteCpp", "MIT", "Sebastien Rombauts"},
    {"Libraries", "Boost", "Boost Software License 1.0", "Boost project contributors"},
    {"Libraries", "fmt", "MIT", "Victor Zverovich et al."},
    {"Libraries", "CLI11", "BSD 3-Clause", "University of Cincinnati"},
    {"Libraries", "ICU", "MIT", "Unicode, Inc."},
    {"Libraries", "c-ares", "MIT", "Daniel Stenberg et al."},
    {"Tools", "Pillow", "HPND", "Secret Labs AB, Fredrik Lundh, Alex Clark et al."},
    {"Tools", "cryptography", "Apache 2.0", "The cryptography developers"},
    {"Tools", "librsvg", "LGPL 2+", "Eazel, Inc., Ximian, Inc. et al."},
    {"Tools", "abcMIDI", "GPL 2+", "James Allwright et al."},
    {"Tools", "FluidSynth", "LGPL 2.1+", "Peter Hanappe et al."},
    {"Tools", "eSpeak NG", "GPL 3+", "Jonathan Duddington et al."},
    {"Tools", "SoX", "GPL 2+, LGPL 2.1+", "Chris Bagwell et al."},
});

/// Has each work written, under a heading for each kind.
void listWorks(Article& page, const std::function<void(Article&, const Work&)>& write) {
    // Headings and entries go through this second Article, since the kinds are keys under
    // Help/Works and not under the page's own topic.
    Article list = page.under("Help/Works");
    // Starts empty, which differs from the first row's kind, so the first group gets its heading
    // too.
    std::string_view kind;
    for (const Work& work : kWorks) {
        // The exchange stores this row's kind and hands back the one before it. The three Fonts
        // rows thus give one heading at the first of them, and SoundFont in the fourth row gives
        // the next.
        if (std::exchange(kind, work.kind) != work.kind) list.heading(kind);
        write(list, work);
    }
}

// The order of the keys is the order of the sections on the page.
void sections(Article& page, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) page.section(key);
}

} // namespace

void topic::credits(Article& page) {
    page.gallery({"Title/Logo"}, 200);
    page.paragraph("Lead");
    // Name and licence alone go here; the holders are shown on the rights page, which has room for
    // them on its cards.
    listWorks(page, [](Article& list, const Work& work) { list.fact(work.name, work.licence); });
}

void topic::rights(Article& page) {
    page.paragraph("Lead");
    listWorks(page, [](Article& list, const Work& work) {
        list.card({.name = work.name, .text = work.holder, .note = work.licence, .height = 80});
    });
}

void topic::terms(Article& page) {
    page.gallery({"Decor/Boss"}, 120);
    sections(page, {"Free", "Name", "Data", "Fiction"});
}

void topic::policy(Article& page) {
    sections(page, {"Device", "Service", "Where", "Transfer", "Public", "Adverts", "Erase"});
}

void topic::settlement(Article& page) {
    page.gallery({"Decor/Secretary"}, 340);
    sections(page, {"None", "Value"});
}

void topic::commercial(Article& page) {
    page.gallery({"Decor/Junior"}, 340);
    sections(page, {"None", "Shop"});
}

} // namespace morvex
