#include "toolkit-warm-up.h"

#include "plain-font-files.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLibrary>
#include <QLibraryInfo>
#include <QThreadPool>

namespace movara::host {

const QStringList kStyleModules{QStringLiteral("QtQuick.Templates"), QStringLiteral("QtQuick.Controls"),
                                QStringLiteral("QtQuick.Controls.Basic"), QStringLiteral("QtQuick.Controls.Material")};

const QStringList kFirstViewModules{QStringLiteral("QtQuick.Layouts"), QStringLiteral("QtQuick.Controls.impl"),
                                    QStringLiteral("QtQuick.Controls.Material.impl")};

namespace {

/// The plugin a qmldir names ("plugin NAME" or "optional plugin NAME"), empty for none.
QString pluginName(const QString &qmldirPath)
{
    QFile qmldir(qmldirPath);
    if (!qmldir.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!qmldir.atEnd()) {
        QStringList words = QString::fromUtf8(qmldir.readLine()).simplified().split(QLatin1Char(' '));
        if (words.value(0) == QLatin1String("optional"))
            words.removeFirst();
        if (words.size() >= 2 && words.at(0) == QLatin1String("plugin"))
            return words.at(1);
    }
    return {};
}

} // namespace

QStringList moduleLibraries(const QStringList &modules)
{
    const QDir imports(QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
    QStringList libraries;
    for (const QString &module : modules) {
        const QDir folder(imports.filePath(QString(module).replace(QLatin1Char('.'), QLatin1Char('/'))));
        const QString name = pluginName(folder.filePath(QStringLiteral("qmldir")));
        if (name.isEmpty())
            continue;
        // The file name as the engine's plugin loader makes it of the name.
        const QString library = folder.filePath(QStringLiteral("lib%1.so").arg(name));
        if (QFile::exists(library))
            libraries.append(library);
    }
    return libraries;
}

void warmUpToolkitInBackground()
{
    QThreadPool::globalInstance()->start([] {
        // Loaded libraries stay loaded: the engine's later load of the same file only counts it again.
        for (const QString &library : moduleLibraries(kStyleModules + kFirstViewModules))
            (void)QLibrary(library).load();
        // The font database is the process's, filled once under its own lock from any thread; each face from
        // a plain file where the system has one.
        leaveOutWebCopiesOfPlainFonts();
        (void)QFontDatabase::families();
    });
}

} // namespace movara::host
