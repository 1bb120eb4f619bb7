#include "i18n/plural-rule.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

using namespace movara;

namespace {

const PluralForms kOneOther{nullptr, u"one", nullptr, nullptr, nullptr, u"other"};
const PluralForms kAll{u"zero", u"one", u"two", u"few", u"many", u"other"};
const PluralForms kOtherOnly{nullptr, nullptr, nullptr, nullptr, nullptr, u"other"};

struct PluralCase {
    const char16_t *language;
    double count;
    const PluralForms *forms;
    const char16_t *expected;
};

class PluralRuleFor : public testing::TestWithParam<PluralCase> {};

TEST_P(PluralRuleFor, ChoosesTheFormOfTheCount)
{
    const PluralCase &c = GetParam();
    const char16_t *chosen = pluralRuleFor(c.language)(c.count, *c.forms);
    EXPECT_EQ(QStringView(chosen), QStringView(c.expected)) << QStringView(c.language).toString().toStdString() << " " << c.count;
}

INSTANTIATE_TEST_SUITE_P(, PluralRuleFor,
    testing::Values(
        // English: 0 takes the zero form only where the text has one; 1 and 1.0 are one; the rest other.
        PluralCase{u"en", 0, &kOneOther, u"other"}, PluralCase{u"en", 0, &kAll, u"zero"}, PluralCase{u"en", 1, &kOneOther, u"one"},
        PluralCase{u"en", 1.0, &kAll, u"one"}, PluralCase{u"en", 2, &kAll, u"other"}, PluralCase{u"en", 1.5, &kOneOther, u"other"},
        PluralCase{u"en", 1, &kOtherOnly, u"other"},
        // German follows the same rule.
        PluralCase{u"de", 0, &kOneOther, u"other"}, PluralCase{u"de", 1, &kOneOther, u"one"}, PluralCase{u"de", 3, &kAll, u"other"},
        // French: 0 and 1 are singular, and so is everything below 2.
        PluralCase{u"fr", 0, &kOneOther, u"one"}, PluralCase{u"fr", 0, &kAll, u"zero"}, PluralCase{u"fr", 1, &kOneOther, u"one"},
        PluralCase{u"fr", 1.5, &kOneOther, u"one"}, PluralCase{u"fr", 2, &kOneOther, u"other"},
        PluralCase{u"fr", 1000000, &kAll, u"many"}, PluralCase{u"fr", 1000000, &kOneOther, u"other"},
        // A language without a rule of its own counts as English.
        PluralCase{u"xx", 0, &kOneOther, u"other"}),
    [](const testing::TestParamInfo<PluralCase> &info) {
        return QStringView(info.param.language).toString().toStdString() + "_" + std::to_string(info.index);
    });

} // namespace
