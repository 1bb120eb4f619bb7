#include "components/shared/media/picture-disk-cache.h"
#include "components/shared/media/shipped-picture.image-provider.h"
#include "support/event-loop.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace movara {
namespace {

const QString kIcon = QStringLiteral("assets/icons/movara-icon.png");

/// A picture whose every pixel differs from its neighbours, in `format`.
QImage patterned(QImage::Format format, QSize size = QSize(13, 7))
{
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 19, y * 37, (x * y * 11) % 256, 40 + (x + y) * 9));
    return picture.convertToFormat(format);
}

QByteArray iconContent()
{
    QFile file(QStringLiteral(":/") + kIcon);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct FormatCase {
    const char *tag;
    QImage::Format format;
};

class PictureDiskCacheFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(PictureDiskCacheFormats, ReadsBackTheKeptPicturePixelForPixel)
{
    const QTemporaryDir folder;
    PictureDiskCache cache(folder.filePath("pictures"));
    QImage kept = patterned(GetParam().format);
    kept.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    cache.keep(QStringLiteral("entry"), kept);
    cache.waitForWrites();

    const QImage found = cache.find(QStringLiteral("entry"));
    ASSERT_FALSE(found.isNull());
    EXPECT_EQ(found.format(), kept.format());
    EXPECT_EQ(found, kept);
    EXPECT_EQ(found.colorSpace(), kept.colorSpace());
    EXPECT_TRUE(cache.find(QStringLiteral("other")).isNull()) << "another key has no entry";
}

INSTANTIATE_TEST_SUITE_P(, PictureDiskCacheFormats,
                         ::testing::Values(FormatCase{"Argb", QImage::Format_ARGB32},
                                           FormatCase{"Premultiplied", QImage::Format_ARGB32_Premultiplied},
                                           FormatCase{"Opaque", QImage::Format_RGB32},
                                           // Three bytes a pixel: lines are padded in memory, not on disk.
                                           FormatCase{"ThreeBytes", QImage::Format_RGB888},
                                           FormatCase{"Grey", QImage::Format_Grayscale8},
                                           FormatCase{"Deep", QImage::Format_RGBA64}),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST(PictureDiskCache, FindsNothingInADamagedEntryAndKeepsNoColourTables)
{
    const QTemporaryDir folder;
    PictureDiskCache cache(folder.filePath("pictures"));
    cache.keep(QStringLiteral("whole"), patterned(QImage::Format_ARGB32));
    cache.waitForWrites();
    QFile whole(cache.pathOf(QStringLiteral("whole")));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();

    const auto damaged = [&](const char *name, const QByteArray &content) {
        QFile file(cache.pathOf(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        return cache.find(QString::fromLatin1(name)).isNull();
    };
    EXPECT_TRUE(damaged("short", bytes.left(bytes.size() - 1))) << "a pixel short";
    EXPECT_TRUE(damaged("long", bytes + QByteArray(1, '\0'))) << "a byte too many";
    EXPECT_TRUE(damaged("empty", {}));
    QByteArray otherMagic = bytes;
    otherMagic[0] = char(otherMagic[0] ^ 0x55);
    EXPECT_TRUE(damaged("magic", otherMagic));

    QImage indexed = patterned(QImage::Format_ARGB32).convertToFormat(QImage::Format_Indexed8);
    cache.keep(QStringLiteral("indexed"), indexed);
    cache.waitForWrites();
    EXPECT_FALSE(QFile::exists(cache.pathOf(QStringLiteral("indexed"))));
}

TEST(PictureDiskCache, KeysDifferByContentAndByHowThePictureIsMade)
{
    const QString key = PictureDiskCache::key("picture", QStringLiteral("read at 100x100"));
    EXPECT_EQ(key, PictureDiskCache::key("picture", QStringLiteral("read at 100x100")));
    EXPECT_NE(key, PictureDiskCache::key("picture2", QStringLiteral("read at 100x100")));
    EXPECT_NE(key, PictureDiskCache::key("picture", QStringLiteral("read at 100x50")));
}

struct ReadSizeCase {
    const char *tag;
    QSize original;
    QSize requested;
    QSize read;
};

class ScaledReadSize : public ::testing::TestWithParam<ReadSizeCase> {};

TEST_P(ScaledReadSize, KeepsTheProportionsAndNeverEnlarges)
{
    EXPECT_EQ(scaledReadSize(GetParam().original, GetParam().requested), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(, ScaledReadSize,
                         ::testing::Values(ReadSizeCase{"Square", {512, 512}, {100, 100}, {100, 100}},
                                           ReadSizeCase{"WiderThanAsked", {512, 256}, {100, 100}, {100, 50}},
                                           ReadSizeCase{"HeightOnly", {512, 256}, {0, 64}, {128, 64}},
                                           ReadSizeCase{"WidthOnly", {300, 200}, {75, -1}, {75, 50}},
                                           ReadSizeCase{"OneSideLarger", {512, 512}, {600, 100}, {100, 100}},
                                           ReadSizeCase{"Larger", {100, 100}, {200, 200}, {}},
                                           ReadSizeCase{"Same", {100, 100}, {100, 100}, {}},
                                           ReadSizeCase{"NoneAsked", {100, 100}, {}, {}},
                                           ReadSizeCase{"NoPicture", {}, {10, 10}, {}}),
                         [](const auto &info) { return std::string(info.param.tag); });

struct ShownCase {
    const char *tag;
    QSize shown;
    /// The size the view asks for; a side of -1 is left unset.
    QSize asked;
    /// Whether the picture is read scaled, and so kept.
    bool kept;
};

/// A window showing the shipped icon twice side by side, as a case says: read by the view from its
/// resource, and through the shipped pictures' provider.
struct TwoIcons {
    QTemporaryDir folder;
    std::unique_ptr<QQuickView> view = std::make_unique<QQuickView>();

    TwoIcons(PictureDiskCache &cache, const ShownCase &shown)
    {
        view->engine()->addImageProvider(QString::fromLatin1(ShippedPictureProvider::kId), new ShippedPictureProvider(cache));
        view->setColor(Qt::black);
        view->resize(2 * shown.shown.width(), shown.shown.height());
        const QString image = QStringLiteral("Image { width: %1; height: %2; cache: false; %3 %4")
                                  .arg(shown.shown.width())
                                  .arg(shown.shown.height())
                                  .arg(shown.asked.width() >= 0 ? QStringLiteral("sourceSize.width: %1;").arg(shown.asked.width()) : QString())
                                  .arg(shown.asked.height() >= 0 ? QStringLiteral("sourceSize.height: %1;").arg(shown.asked.height()) : QString());
        const QString path = folder.filePath("TwoIcons.qml");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("import QtQuick\nItem {\n"
                                  "%1 objectName: \"direct\"; source: \"qrc:/%3\" }\n"
                                  "%1 objectName: \"shipped\"; x: %2; source: \"image://shipped/%3\" }\n}\n")
                       .arg(image)
                       .arg(shown.shown.width())
                       .arg(kIcon)
                       .toUtf8());
        file.close();
        // The window keeps the size that shows both pictures.
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setSource(QUrl::fromLocalFile(path));
    }

    QQuickItem *image(const char *name) const { return view->rootObject()->findChild<QQuickItem *>(QString::fromLatin1(name)); }

    /// The window's pixels once both pictures are read.
    QImage grab()
    {
        view->show();
        EXPECT_TRUE(test_support::waitUntil([&] { return view->isExposed(); }));
        return view->grabWindow();
    }
};

class ShippedPictureSizes : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShippedPictureSizes, ShowTheSamePixelsAsTheResourceReadByTheViewWhetherMadeOrKept)
{
    const ShownCase &shown = GetParam();
    const QTemporaryDir folder;
    PictureDiskCache cache(folder.filePath("pictures"));
    for (const char *round : {"made", "kept"}) {
        TwoIcons icons(cache, shown);
        ASSERT_TRUE(icons.view->rootObject()) << round;
        EXPECT_EQ(icons.image("shipped")->property("status").toInt(), 1) << round;
        EXPECT_EQ(icons.image("shipped")->implicitWidth(), icons.image("direct")->implicitWidth()) << round;
        EXPECT_EQ(icons.image("shipped")->implicitHeight(), icons.image("direct")->implicitHeight()) << round;
        const QImage window = icons.grab();
        ASSERT_EQ(window.size(), QSize(2 * shown.shown.width(), shown.shown.height()));
        const int width = shown.shown.width();
        const QImage direct = window.copy(0, 0, width, window.height());
        const QImage shipped = window.copy(width, 0, width, window.height());
        EXPECT_EQ(direct, shipped) << round;
        EXPECT_NE(direct.pixel(width / 2, direct.height() / 2), qRgb(0, 0, 0)) << "the icon is drawn";
        cache.waitForWrites();
    }
    // Only a scaled read is kept: a picture shown at its own size or larger is read as it is.
    EXPECT_EQ(QDir(cache.directory()).entryList(QDir::Files).size(), shown.kept ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(, ShippedPictureSizes,
                         ::testing::Values(ShownCase{"Mark", {100, 100}, {100, 100}, true},
                                           ShownCase{"Odd", {37, 37}, {37, 37}, true},
                                           ShownCase{"Flat", {100, 50}, {100, 50}, true},
                                           ShownCase{"HeightOnly", {64, 64}, {-1, 64}, true},
                                           ShownCase{"WidthLarger", {120, 90}, {600, 90}, true},
                                           ShownCase{"Own", {512, 512}, {512, 512}, false},
                                           ShownCase{"Larger", {700, 700}, {700, 700}, false},
                                           ShownCase{"NoneAsked", {80, 80}, {-1, -1}, false}),
                         [](const auto &info) { return std::string(info.param.tag); });

TEST(ShippedPictures, ReadTheKeptCopyAndMakeItAgainWhenItIsDamaged)
{
    const QTemporaryDir folder;
    PictureDiskCache cache(folder.filePath("pictures"));
    ShippedPictureProvider provider(cache);
    QSize original;
    const QImage made = provider.requestImage(kIcon, &original, QSize(100, 100));
    ASSERT_EQ(made.size(), QSize(100, 100));
    EXPECT_EQ(original, QSize(512, 512)) << "the view's implicit size is the resource's";
    cache.waitForWrites();
    const QString key = PictureDiskCache::key(iconContent(), QStringLiteral("read at 100x100"));
    ASSERT_TRUE(QFile::exists(cache.pathOf(key)));

    // A kept copy is what is shown: a marked one proves it is read rather than the resource.
    QImage marked = made;
    marked.setPixel(0, 0, qRgba(1, 2, 3, 4));
    cache.keep(key, marked);
    cache.waitForWrites();
    EXPECT_EQ(provider.requestImage(kIcon, nullptr, QSize(100, 100)), marked);

    // A damaged or mis-sized copy is replaced by the picture made again.
    for (const QImage &wrong : {QImage(), patterned(QImage::Format_ARGB32, QSize(100, 99))}) {
        QFile file(cache.pathOf(key));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (!wrong.isNull()) {
            file.close();
            cache.keep(key, wrong);
            cache.waitForWrites();
        } else {
            file.write("damaged");
            file.close();
        }
        EXPECT_EQ(provider.requestImage(kIcon, nullptr, QSize(100, 100)), made);
        cache.waitForWrites();
        EXPECT_EQ(cache.find(key), made);
    }
    EXPECT_TRUE(provider.requestImage(QStringLiteral("assets/icons/none-such.png"), nullptr, QSize(10, 10)).isNull());
}

} // namespace
} // namespace movara
