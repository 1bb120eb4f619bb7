#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace movara::test_support {

/// Copies every file below `from` to the same place below `to`, making the folders on the way; false when a file
/// could not be copied (one that is there already included).
inline bool copyFolder(const QString &from, const QString &to)
{
    // Walked from its absolute path: relativeFilePath hands a relative path back whole, so a relative `from` put
    // its files below `to` under their whole path, and an install copied from a relative seed held no data.
    const QDir source(QFileInfo(from).absoluteFilePath());
    QDirIterator files(source.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(path, target))
            return false;
    }
    return true;
}

} // namespace movara::test_support
