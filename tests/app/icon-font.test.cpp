#include "root/icon-font.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct FontFilesCase {
    const char *name;
    /// Each file by name with the bytes it starts with; a file without bytes is not made.
    std::vector<std::pair<const char *, QByteArray>> files;
    /// The file chosen; empty for none.
    const char *chosen;
};

class PlainIconFontFile : public ::testing::TestWithParam<FontFilesCase> {};

TEST_P(PlainIconFontFile, ChoosesTheFirstFileThatHoldsItsFontAsItIs)
{
    const FontFilesCase &c = GetParam();
    const QTemporaryDir dir;
    QStringList paths;
    for (const auto &[name, start] : c.files) {
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
        if (!start.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(start + QByteArray(60, '\x7f'));
        }
        paths.append(path);
    }
    const QString expected = *c.chosen ? QDir(dir.path()).filePath(QString::fromLatin1(c.chosen)) : QString();
    EXPECT_EQ(movara::plainFontFile(paths), expected) << c.name;
}

const QByteArray kTrueType("\x00\x01\x00\x00", 4);

INSTANTIATE_TEST_SUITE_P(
    , PlainIconFontFile,
    ::testing::Values(
        FontFilesCase{"web forms first, as fontconfig lists Debian's",
                      {{"a.woff2", "wOF2"}, {"b.woff", "wOFF"}, {"c.ttf", kTrueType}}, "c.ttf"},
        FontFilesCase{"the first plain one of two", {{"a.otf", "OTTO"}, {"b.ttf", kTrueType}}, "a.otf"},
        FontFilesCase{"Apple's TrueType tag", {{"a.woff", "wOFF"}, {"b.ttf", "true"}}, "b.ttf"},
        FontFilesCase{"a collection is not one font", {{"a.ttc", "ttcf"}}, ""},
        FontFilesCase{"only web forms", {{"a.woff2", "wOF2"}, {"b.woff", "wOFF"}}, ""},
        FontFilesCase{"a file that cannot be read is passed over", {{"gone.ttf", {}}, {"b.ttf", kTrueType}}, "b.ttf"},
        FontFilesCase{"no files", {}, ""}));

} // namespace
