#include "i18n/plural-rule.h"

#include <gtest/gtest.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <QString>

#include <memory>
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
        // German: only a count equal to 1 is singular, whatever its written form (1.0 included); 0 is plural.
        PluralCase{u"de", 0, &kOneOther, u"other"}, PluralCase{u"de", 1, &kOneOther, u"one"},
        PluralCase{u"de", 1.0, &kOneOther, u"one"}, PluralCase{u"de", 1.5, &kOneOther, u"other"},
        PluralCase{u"de", 0.5, &kOneOther, u"other"}, PluralCase{u"de", 2, &kOneOther, u"other"},
        PluralCase{u"de", -1, &kOneOther, u"other"}, PluralCase{u"de", 3, &kAll, u"other"},
        // French: 0 and every count whose whole part is 1 are singular; 0.5 and -1 are not.
        PluralCase{u"fr", 0, &kOneOther, u"one"}, PluralCase{u"fr", 0, &kAll, u"zero"}, PluralCase{u"fr", 1, &kOneOther, u"one"},
        PluralCase{u"fr", 1.0, &kOneOther, u"one"}, PluralCase{u"fr", 1.5, &kOneOther, u"one"},
        PluralCase{u"fr", 1.99, &kOneOther, u"one"}, PluralCase{u"fr", 0.5, &kOneOther, u"other"},
        PluralCase{u"fr", 2, &kOneOther, u"other"}, PluralCase{u"fr", -1, &kOneOther, u"other"},
        PluralCase{u"fr", -0.5, &kOneOther, u"other"}, PluralCase{u"fr", -1.5, &kOneOther, u"other"},
        // A whole number of millions has a many form only where the text has one; no text of the App has.
        PluralCase{u"fr", 1000000, &kAll, u"many"}, PluralCase{u"fr", 1000000, &kOneOther, u"other"},
        PluralCase{u"fr", 1000000.5, &kAll, u"other"}, PluralCase{u"fr", 0, &kOtherOnly, u"other"},
        // A language without a rule of its own counts as English.
        PluralCase{u"xx", 0, &kOneOther, u"other"}),
    [](const testing::TestParamInfo<PluralCase> &info) {
        return QStringView(info.param.language).toString().toStdString() + "_" + std::to_string(info.index);
    });

// ICU's CLDR rules are the reference for whole, non-negative counts below a million, where they and the App agree;
// the App parts from CLDR for fractions written with a point ("1.0" is singular in German), negative counts
// (-1 is plural in French) and millions (French has no many form in its texts).
TEST(PluralRuleAgainstCldr, AgreesOnWholeCounts)
{
    for (const char *language : {"de", "fr", "en"}) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::PluralRules> cldr(icu::PluralRules::forLocale(icu::Locale(language), status));
        ASSERT_TRUE(U_SUCCESS(status)) << language;
        const PluralRule rule = pluralRuleFor(QString::fromLatin1(language));
        for (int count : {0, 1, 2, 3, 5, 11, 21, 100, 101, 999999}) {
            std::string expected;
            cldr->select(static_cast<int32_t>(count)).toUTF8String(expected);
            const char16_t *chosen = rule(count, kOneOther);
            EXPECT_EQ(QStringView(chosen).toString().toStdString(), expected) << language << " " << count;
        }
    }
}

} // namespace
