#pragma once

// One composed text of a language as a table row: the locale, the dotted key, the arguments and the text they
// must build. `ComposedTexts` runs such rows; each test file instantiates it with its own table.

#include "locale-tree.h"
#include "text-values.h"

#include <gtest/gtest.h>

#include <QStringView>
#include <QVariantMap>

#include <ostream>

namespace movara::test {

struct ComposedCase {
    AppLocale locale;
    const char16_t *key;
    QVariantMap args;
    const char *expected;
};

inline void PrintTo(const ComposedCase &c, std::ostream *os)
{
    *os << (c.locale == AppLocale::de ? "de " : "fr ") << QStringView(c.key).toString().toStdString();
    for (auto it = c.args.cbegin(); it != c.args.cend(); ++it)
        *os << ' ' << it.key().toStdString() << '=' << it.value().toString().toStdString();
}

/// Its one test, BuildTheTextOfTheLanguage, is defined in composed-texts-de-fr.test.cpp.
class ComposedTexts : public testing::TestWithParam<ComposedCase> {};

} // namespace movara::test
