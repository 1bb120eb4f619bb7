#include "components/shared/media/named-picture-format.h"

#include <QFileInfo>
#include <QImageReader>

namespace movara {

QByteArray namedPictureFormat(QIODevice &device, const QString &fileName)
{
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (suffix.isEmpty())
        return {};
    QImageReader reader(&device);
    readPictureAs(reader, suffix);
    return reader.canRead() ? suffix : QByteArray();
}

void readPictureAs(QImageReader &reader, const QByteArray &format)
{
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(format.isEmpty());
}

} // namespace movara
