#include "i18n/app-locale-utils.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace movara;

namespace {

struct ParseCase {
    const char *raw;
    AppLocale expected;
};

class ParseLocale : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseLocale, SelectsTheLocaleOfTheLanguageOrEnglish)
{
    EXPECT_EQ(AppLocaleUtils::instance().parseLocale(QString::fromUtf8(GetParam().raw)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(, ParseLocale,
    testing::Values(ParseCase{"de", AppLocale::de}, ParseCase{"de_DE", AppLocale::de}, ParseCase{"de-AT", AppLocale::de},
                    ParseCase{"de_Latn_DE", AppLocale::de}, ParseCase{"fr", AppLocale::fr}, ParseCase{"fr_CA", AppLocale::fr},
                    ParseCase{"en", AppLocale::en}, ParseCase{"en_US", AppLocale::en}, ParseCase{"en-GB", AppLocale::en},
                    // Languages the App does not speak.
                    ParseCase{"it", AppLocale::en}, ParseCase{"pt_BR", AppLocale::en}, ParseCase{"zh_Hant_TW", AppLocale::en},
                    ParseCase{"deu", AppLocale::en}, ParseCase{"es", AppLocale::en},
                    // Codes that do not look like a locale.
                    ParseCase{"DE", AppLocale::en}, ParseCase{"de-de", AppLocale::en}, ParseCase{"german", AppLocale::en},
                    ParseCase{"", AppLocale::en}, ParseCase{"de_DE_x", AppLocale::en}),
    [](const testing::TestParamInfo<ParseCase> &info) {
        std::string name = std::string("code_") + info.param.raw;
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(AppLocaleUtils, HoldsTheThreeLocalesInOrderWithEnglishAsBase)
{
    const AppLocaleUtils &utils = AppLocaleUtils::instance();
    EXPECT_EQ(&utils, &AppLocaleUtils::instance());
    EXPECT_EQ(utils.baseLocale(), AppLocale::en);
    EXPECT_EQ(utils.locales(), (QList<AppLocale>{AppLocale::en, AppLocale::de, AppLocale::fr}));

    QStringList names;
    for (const QLocale &locale : utils.supportedLocales())
        names.append(locale.name().left(2));
    EXPECT_EQ(names, (QStringList{"en", "de", "fr"}));
    EXPECT_EQ(toString(AppLocale::de), "AppLocale.de");
}

} // namespace
