#include "components/shared/media/named-picture-format.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace movara {
namespace {

QByteArray saved(const char *format)
{
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return content;
}

struct NamedCase {
    const char *fileName;
    const char *savedAs; // nullptr: not a picture
    const char *expected;
};

class NamedPictureFormat : public ::testing::TestWithParam<NamedCase> {};

TEST_P(NamedPictureFormat, NamesTheSuffixOnlyWhenTheContentIsOfIt)
{
    const NamedCase c = GetParam();
    QByteArray content = c.savedAs ? saved(c.savedAs) : QByteArray("not a picture");
    QBuffer buffer(&content);
    EXPECT_EQ(namedPictureFormat(buffer, QString::fromLatin1(c.fileName)), QByteArray(c.expected));
    EXPECT_EQ(buffer.pos(), 0) << "only peeked at";
}

INSTANTIATE_TEST_SUITE_P(Files, NamedPictureFormat,
                         ::testing::Values(NamedCase{"icon.png", "PNG", "png"}, NamedCase{":/assets/ICON.PNG", "PNG", "png"},
                                           NamedCase{"photo.jpg", "JPG", "jpg"}, NamedCase{"photo.jpg", "PNG", ""},
                                           NamedCase{"icon.png", "JPG", ""}, NamedCase{"picture", "PNG", ""},
                                           NamedCase{"icon.png", nullptr, ""}, NamedCase{"icon.unknownformat", "PNG", ""}));

TEST(NamedPictureFormat, AReaderSetToTheNamedFormatOrToFindItReadsThePicture)
{
    for (const char *savedAs : {"PNG", "JPG"}) {
        const QByteArray content = saved(savedAs);
        for (const char *fileName : {"picture.png", "picture.jpg", "picture"}) {
            QBuffer buffer;
            buffer.setData(content);
            QImageReader reader(&buffer);
            readPictureAs(reader, namedPictureFormat(buffer, QString::fromLatin1(fileName)));
            EXPECT_EQ(reader.read().size(), QSize(8, 6)) << savedAs << " named " << fileName;
        }
    }
}

} // namespace
} // namespace movara
