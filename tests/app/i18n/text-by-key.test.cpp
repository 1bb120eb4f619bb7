#include "text-by-key.h"

#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"

namespace movara::test {

void PrintTo(const KeyCase &c, std::ostream *out)
{
    *out << QString::fromUtf16(c.key).toStdString();
    for (auto it = c.args.cbegin(); it != c.args.cend(); ++it)
        *out << ' ' << it.key().toStdString() << '=' << it.value().toString().toStdString();
}

TEST_P(TextByKey, GivesTheTextTheScreenShows)
{
    const KeyCase &c = GetParam();
    const std::optional<TextValue> value = currentTree()[c.key];
    ASSERT_TRUE(value.has_value());
    if (const QString *plain = std::get_if<QString>(&*value)) {
        EXPECT_TRUE(c.args.isEmpty()) << "a plain text takes no arguments";
        EXPECT_EQ(*plain, c.expected);
    } else {
        EXPECT_EQ(std::get<TextFunction>(*value)(c.args), c.expected);
    }
}

} // namespace movara::test
