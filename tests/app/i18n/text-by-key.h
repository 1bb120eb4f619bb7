#pragma once

// One row per key of a texts table: the arguments a screen passes by name and the text it must show. Each
// texts test instantiates TextByKey with its own rows.

#include <gtest/gtest.h>

#include <QString>
#include <QVariantMap>

#include <ostream>

namespace movara::test {

/// A key, the arguments a screen passes, and the text it must show.
struct KeyCase {
    const char16_t *key;
    QVariantMap args;
    QString expected;
};

void PrintTo(const KeyCase &c, std::ostream *out);

class TextByKey : public testing::TestWithParam<KeyCase> {};

} // namespace movara::test
