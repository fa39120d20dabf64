#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

struct TextMasterRecord;

enum class Languages { Japanese, English };

std::string GetText(const TextMasterRecord& record, Languages language);

/// Looks texts up in the current language, which is Japanese when a run starts. Most code needs no language and calls
/// `textOf` instead.
class TextManager : public BaseModel<TextManager> {
public:
    /// A key without a row is reported and gives an empty text.
    std::string GetText(std::string_view id) const;
    /// Every key, in table order.
    std::vector<std::string_view> IDs() const;

    Languages Language() const { return language_; }
    /// Also refreshes every TextData.
    void setLanguage(Languages language);

private:
    friend class TextData;

    Languages language_ = Languages::Japanese;
    Signal<> onLanguageChanged_;
};

/// Keeps the label on its object showing the text of a key in the current language. It fills the label as soon as it is
/// put beside it, so that what a controller writes into the label later stands until the language changes.
class TextData : public Component {
public:
    explicit TextData(std::string textId) : textId_(std::move(textId)) {}

    const std::string& TextId() const { return textId_; }
    void setTextId(std::string textId);

private:
    void onAttach() override;
    void UpadateText();

    std::string textId_;
};

} // namespace morvex
