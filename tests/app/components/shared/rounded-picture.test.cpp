#include "components/shared/splash/rounded-picture.item.h"

#include "components/shared/media/picture-disk-cache.h"

#include <QDir>
#include <QFile>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace movara {
namespace {

/// A picture whose left half is red and right half blue, saved as a PNG in `folder` under `name`.
QUrl twoColourPicture(const QTemporaryDir &folder, const QString &name = QStringLiteral("two-colours.png"))
{
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < 64; ++y)
        for (int x = 32; x < 64; ++x)
            picture.setPixelColor(x, y, Qt::blue);
    const QString path = folder.filePath(name);
    picture.save(path, "PNG");
    return QUrl::fromLocalFile(path);
}

TEST(RoundedPicture, ScalesThePictureToTheSidesAndCutsItsCorners)
{
    const QTemporaryDir folder;
    const QImage drawn = roundedPicture(twoColourPicture(folder), 32, 8);
    ASSERT_EQ(drawn.size(), QSize(32, 32));
    // Scaled, not cut to its middle: each half keeps its colour on its side.
    EXPECT_EQ(drawn.pixelColor(4, 16), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(27, 16), QColor(Qt::blue));
    EXPECT_EQ(drawn.pixelColor(16, 0).alpha(), 255) << "the edges between the corners are whole";
    EXPECT_EQ(drawn.pixelColor(0, 16).alpha(), 255);
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31), QPoint(1, 1)})
        EXPECT_EQ(drawn.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(drawn.pixelColor(5, 5).alpha(), 255) << "inside the corner's arc";
}

TEST(RoundedPicture, ReadsTheShippedIconByItsResourceAddress)
{
    const QImage drawn = roundedPicture(QUrl(QStringLiteral("qrc:/assets/icons/movara-icon.png")), 120, 24);
    ASSERT_EQ(drawn.size(), QSize(120, 120));
    EXPECT_EQ(drawn.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(drawn.pixelColor(60, 60).alpha(), 255);
}

TEST(RoundedPicture, ReadsAPictureByItsContentWhereItsNameSaysAnotherFormatOrNone)
{
    const QTemporaryDir folder;
    PictureDiskCache cache(folder.filePath("pictures"));
    const QImage expected = roundedPicture(twoColourPicture(folder), 32, 8);
    for (const QString name : {QStringLiteral("photo.jpg"), QStringLiteral("picture"), QStringLiteral("UPPER.PNG"),
                               QStringLiteral("drawing.svg")}) {
        const QUrl source = twoColourPicture(folder, name);
        EXPECT_EQ(roundedPicture(source, 32, 8), expected) << name.toStdString();
        EXPECT_EQ(keptRoundedPicture(cache, source, 32, 8), expected) << name.toStdString();
    }
    cache.waitForWrites();
}

TEST(RoundedPicture, DrawsNothingForAFileItCannotReadOrNoPixels)
{
    const QTemporaryDir folder;
    EXPECT_TRUE(roundedPicture(QUrl::fromLocalFile(folder.filePath("none-such.png")), 32, 8).isNull());
    EXPECT_TRUE(roundedPicture(QUrl(), 32, 8).isNull());
    EXPECT_TRUE(roundedPicture(twoColourPicture(folder), 0, 8).isNull());
    QFile broken(folder.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    EXPECT_TRUE(roundedPicture(QUrl::fromLocalFile(broken.fileName()), 32, 8).isNull());
}

TEST(RoundedPicture, KeepsTheDrawnPictureAndReadsItBackForTheSameFileSizeAndRadius)
{
    const QTemporaryDir folder;
    PictureDiskCache cache(folder.filePath("pictures"));
    const QUrl icon(QStringLiteral("qrc:/assets/icons/movara-icon.png"));
    const QImage drawn = roundedPicture(icon, 120, 24);
    EXPECT_EQ(keptRoundedPicture(cache, icon, 120, 24), drawn) << "made";
    cache.waitForWrites();
    ASSERT_EQ(QDir(cache.directory()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(keptRoundedPicture(cache, icon, 120, 24), drawn) << "read back";

    // What is kept is what is shown: a marked copy in the entry's place proves it is read.
    const QString entry = QDir(cache.directory()).entryList(QDir::Files).constFirst().chopped(int(sizeof(".picture") - 1));
    QImage marked = drawn;
    marked.setPixel(0, 0, qRgba(1, 2, 3, 4));
    cache.keep(entry, marked);
    cache.waitForWrites();
    EXPECT_EQ(keptRoundedPicture(cache, icon, 120, 24), marked);
    // Another size, radius or file is another entry.
    EXPECT_EQ(keptRoundedPicture(cache, icon, 60, 24), roundedPicture(icon, 60, 24));
    EXPECT_EQ(keptRoundedPicture(cache, icon, 120, 12), roundedPicture(icon, 120, 12));
    EXPECT_EQ(keptRoundedPicture(cache, twoColourPicture(folder), 120, 24), roundedPicture(twoColourPicture(folder), 120, 24));
    cache.waitForWrites();
    EXPECT_EQ(QDir(cache.directory()).entryList(QDir::Files).size(), 4);

    EXPECT_TRUE(keptRoundedPicture(cache, QUrl::fromLocalFile(folder.filePath("none-such.png")), 32, 8).isNull());
    EXPECT_TRUE(keptRoundedPicture(cache, icon, 0, 8).isNull());
}

} // namespace
} // namespace movara
