#pragma once

#include "models/services/record-texts.h"

namespace movara {

class LocaleSettings;

/// Lets records read their texts from the current text tree, so that a record's text follows a locale
/// switch. A key that the tree does not hold as a plain text answers with the key itself, as records do
/// before any texts are installed.
class TreeRecordTexts : public IRecordTexts {
public:
    explicit TreeRecordTexts(const LocaleSettings &settings) : m_settings(settings) {}

    std::string text(std::string_view dottedKey) const override;
    std::string text(std::string_view dottedKey, const Arguments &arguments) const override;

private:
    const LocaleSettings &m_settings;
};

} // namespace movara
