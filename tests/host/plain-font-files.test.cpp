#include "plain-font-files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using movara::host::ListedFont;
using movara::host::webCopiesOfPlainFaces;

namespace {

struct FontFilesCase {
    const char *name;
    /// Each file by face and name with the bytes it starts with; a file without bytes is not made.
    std::vector<std::tuple<const char *, const char *, QByteArray>> files;
    /// The names of the files left out, in order.
    QStringList copies;
};

class WebCopiesOfPlainFaces : public ::testing::TestWithParam<FontFilesCase> {};

TEST_P(WebCopiesOfPlainFaces, AreTheWebFilesOfFacesThatAPlainFileHoldsToo)
{
    const FontFilesCase &c = GetParam();
    const QTemporaryDir dir;
    std::vector<ListedFont> fonts;
    for (const auto &[face, name, start] : c.files) {
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
        if (!start.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(start + QByteArray(60, '\x7f'));
        }
        fonts.push_back({QString::fromLatin1(face), path});
    }
    QStringList expected;
    for (const QString &name : c.copies)
        expected.append(QDir(dir.path()).filePath(name));
    EXPECT_EQ(webCopiesOfPlainFaces(fonts), expected) << c.name;
}

const QByteArray kTrueType("\x00\x01\x00\x00", 4);

INSTANTIATE_TEST_SUITE_P(
    , WebCopiesOfPlainFaces,
    ::testing::Values(
        FontFilesCase{"both web forms beside a plain file, as Debian installs the icon font",
                      {{"Icons", "a.woff2", "wOF2"}, {"Icons", "b.woff", "wOFF"}, {"Icons", "c.ttf", kTrueType}},
                      {"a.woff2", "b.woff"}},
        FontFilesCase{"OpenType and Apple's TrueType are plain too",
                      {{"A", "a.woff", "wOFF"}, {"A", "a.otf", "OTTO"}, {"B", "b.woff2", "wOF2"}, {"B", "b.ttf", "true"}},
                      {"a.woff", "b.woff2"}},
        FontFilesCase{"a face only in web forms keeps them", {{"Icons", "a.woff2", "wOF2"}, {"Icons", "b.woff", "wOFF"}}, {}},
        FontFilesCase{"a plain file of another face is no copy's original",
                      {{"Regular", "a.woff2", "wOF2"}, {"Bold", "b.ttf", kTrueType}}, {}},
        FontFilesCase{"a collection is not a plain file", {{"A", "a.woff", "wOFF"}, {"A", "a.ttc", "ttcf"}}, {}},
        FontFilesCase{"a file that cannot be read is passed over",
                      {{"A", "gone.ttf", {}}, {"A", "a.woff", "wOFF"}, {"A", "a.ttf", kTrueType}}, {"a.woff"}},
        FontFilesCase{"no fonts", {}, {}}));

QStringList currentFilesOf(const char *family)
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
    FcObjectSet *objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
    QStringList files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8 *file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files.append(QString::fromUtf8(reinterpret_cast<const char *>(file)));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    files.sort();
    return files;
}

// The App's icon font comes in all three forms on the machines it installs on (scripts/install-deps).
TEST(PlainFontFiles, LeaveTheToolkitOnlyThePlainFileOfTheIconFont)
{
    const QStringList before = currentFilesOf("Material Icons");
    const QStringList plainFamily = currentFilesOf("DejaVu Sans");
    ASSERT_FALSE(plainFamily.isEmpty());
    ASSERT_GE(before.size(), 2) << "the icon font's package installs its plain and web files: " << before.join(' ').toStdString();
    movara::host::leaveOutWebCopiesOfPlainFonts();
    const QStringList after = currentFilesOf("Material Icons");
    ASSERT_EQ(after.size(), 1) << after.join(' ').toStdString();
    EXPECT_EQ(movara::host::fontFileForm(after.first()), movara::host::FontFileForm::Plain) << after.first().toStdString();
    EXPECT_TRUE(before.contains(after.first()));
    // A family without web copies keeps every file.
    EXPECT_EQ(currentFilesOf("DejaVu Sans"), plainFamily);
}

} // namespace
