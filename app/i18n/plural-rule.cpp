#include "i18n/plural-rule.h"

#include <cmath>

namespace movara {

namespace {

const char16_t *orOther(const char16_t *form, const PluralForms &forms)
{
    return form ? form : forms.other;
}

// English and German: exactly 0 takes a zero form when the text has one, exactly 1 the one form, the rest other.
// Numeric equality, so 1 and 1.0 are the same count.
const char16_t *englishRule(double count, const PluralForms &forms)
{
    if (count == 0)
        return orOther(forms.zero, forms);
    if (count == 1)
        return orOther(forms.one, forms);
    return forms.other;
}

// French: 0, and every count whose whole part (cut toward zero) is 1, is singular, so 1.5 is too while 0.5
// and -1 are not; a whole, non-zero number of millions takes the many form. Negative counts never take the one
// form: the texts count things that cannot be fewer than none.
const char16_t *frenchRule(double count, const PluralForms &forms)
{
    if (count == 0)
        return forms.zero ? forms.zero : orOther(forms.one, forms);
    const double whole = std::trunc(count);
    if (whole == 1)
        return orOther(forms.one, forms);
    if (whole == count && std::fmod(whole, 1000000.0) == 0)
        return orOther(forms.many, forms);
    return forms.other;
}

} // namespace

PluralRule pluralRuleFor(QStringView languageCode)
{
    if (languageCode == u"fr")
        return frenchRule;
    return englishRule;
}

} // namespace movara
