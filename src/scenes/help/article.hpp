#pragma once

#include "engine/draw/picture.hpp"
#include "scenes/kit/kit.hpp"

#include <vector>

namespace morvex {

class HelpContoroller;

/// Writes a help page into a scrolling list, piece by piece from the top. Its keys count from the page's own in the
/// text table: "Chain" on the page "Help/Rule" is "Help/Rule/Chain".
class Article {
public:
    static constexpr float kWidth = 540;

    /// `help` is where the page's buttons lead.
    Article(Object& rows, std::string pageKey, HelpContoroller& help)
        : rows_(rows), pageKey_(std::move(pageKey)), help_(help) {}

    /// The same page, for texts under another key.
    Article under(std::string pageKey) const { return {rows_, std::move(pageKey), help_}; }
    HelpContoroller& help() const { return help_; }
    /// The text under a key, with the value in the place of "{0}".
    std::string words(std::string_view key, std::optional<double> value = {}) const;

    void heading(std::string_view key);
    void paragraph(std::string_view key, std::optional<double> value = {});
    /// A heading, a picture if there is one, and the paragraph under `key` + "/Body".
    void section(std::string_view key, std::optional<double> value = {}, const Picture& figure = {});
    /// Pictures side by side.
    void gallery(const std::vector<Picture>& pictures, float height);
    /// A line of a table.
    void fact(std::string name, std::string value);

    struct Card {
        Picture picture;
        std::string name;
        std::string text;
        /// Small, across from the name.
        std::string note;
        float height = 112;
    };
    void card(const Card& card);

    /// An empty row, for whatever else a page has to show.
    Object& row(float height);

private:
    Object& rows_;
    std::string pageKey_;
    HelpContoroller& help_;
};

} // namespace morvex
