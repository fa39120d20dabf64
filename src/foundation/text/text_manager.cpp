/*
 * Picks the language column of a text record and keeps labels in step with the chosen language.
 * setLanguage stores the language before it emits the signal, because each attached TextData
 * answers by looking its key up again.
 */
#include "foundation/text/text_manager.hpp"

#include "engine/ui/text.hpp"
#include "foundation/master/item_records.hpp"
#include "foundation/master/master_data.hpp"

#include <fmt/format.h>

namespace morvex {

std::string GetText(const TextMasterRecord& record, Languages language) {
    switch (language) {
    case Languages::Japanese: return record.Language[0];
    case Languages::English: return record.Language[1];
    }
    // Reached only by a value that is not one of the enumerators.
    return fmt::format("Invalid language index {}", static_cast<int>(language));
}

std::string TextManager::GetText(std::string_view id) const {
    return morvex::GetText(masterRecord<TextMasterRecord>(id), language_);
}

std::vector<std::string_view> TextManager::IDs() const {
    std::vector<std::string_view> ids;
    for (const TextMasterRecord& record : masterTable<TextMasterRecord>()) ids.push_back(record.id);
    return ids;
}

void TextManager::setLanguage(Languages language) {
    language_ = language;
    onLanguageChanged_.emit();
}

// Rewrites the label at once, so the component must already sit on an object with a Text.
void TextData::setTextId(std::string textId) {
    textId_ = std::move(textId);
    UpadateText();
}

void TextData::onAttach() {
    TextManager::Instance()->onLanguageChanged_(*this, &TextData::UpadateText);
    UpadateText();
}

void TextData::UpadateText() {
    object().get<Text>()->setText(TextManager::Instance()->GetText(textId_));
}

} // namespace morvex
