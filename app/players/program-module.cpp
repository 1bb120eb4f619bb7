#include "players/program-module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace movara {

namespace {

/// The running program's folder; also before (or without) an application object, as for a tool that only
/// runs models.
QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

} // namespace

QFunctionPointer programModuleEntry(const QString &name, const char *entry, std::string &failure)
{
    QLibrary library(QDir(programFolder()).filePath(name));
    QFunctionPointer resolved = library.load() ? library.resolve(entry) : nullptr;
    if (!resolved)
        failure = "the " + name.toStdString() + " module could not be loaded: " + library.errorString().toStdString();
    return resolved;
}

} // namespace movara
