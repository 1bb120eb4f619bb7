#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;
class QImageReader;

namespace movara {

/// The format to read the picture on `device`, the file `fileName` or its content, as: the one its suffix
/// names when the content is of that format, otherwise none, which leaves the reader to find it. The device
/// is opened for reading if it is not open, and only peeked at.
QByteArray namedPictureFormat(QIODevice &device, const QString &fileName);

/// Sets `reader` to read `format` alone, or to find the format when none is given. A reader left to find
/// it asks every image plugin whether it reads the content, and so loads them all: some milliseconds, on
/// the interface thread, for the first picture a start shows.
void readPictureAs(QImageReader &reader, const QByteArray &format);

} // namespace movara
