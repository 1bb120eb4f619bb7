#pragma once

#include <QStringView>

namespace movara {

/// The forms of one plural text; a form the text does not have is null. Every plural text has an other form.
struct PluralForms {
    const char16_t *zero = nullptr;
    const char16_t *one = nullptr;
    const char16_t *two = nullptr;
    const char16_t *few = nullptr;
    const char16_t *many = nullptr;
    const char16_t *other = nullptr;
};

/// A cardinal plural rule: picks the form that a count takes, falling back to the other form.
using PluralRule = const char16_t *(*)(double count, const PluralForms &forms);

/// The cardinal rule of a language ("en", "de", "fr"); any other language gets the English rule.
PluralRule pluralRuleFor(QStringView languageCode);

} // namespace movara
