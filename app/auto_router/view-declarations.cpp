#include "auto_router/view-declarations.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

namespace movara {

namespace {

QString sourcePath(const QUrl &url)
{
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

bool declaresRoutedPage(const QUrl &url)
{
    QFile view(sourcePath(url));
    if (!view.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression declaration(QStringLiteral(R"(\bproperty\s+[\w.]+\s+routedPage\b)"));
    return declaration.match(QString::fromUtf8(view.readAll())).hasMatch();
}

} // namespace

bool viewTakesRoutedPage(const QUrl &url)
{
    static QMutex guard;
    static QHash<QUrl, bool> known;
    const QMutexLocker lock(&guard);
    const auto found = known.constFind(url);
    if (found != known.constEnd())
        return *found;
    return *known.insert(url, declaresRoutedPage(url));
}

} // namespace movara
