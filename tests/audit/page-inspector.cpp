#include "page-inspector.h"

#include "e2e/road-driver.h"

#include <QElapsedTimer>
#include <QFont>
#include <QMutex>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>

#include <functional>

namespace movara::test_support {

namespace {

QMutex g_warningsMutex;
QStringList g_warnings;
int g_warningCount = 0;
QtMessageHandler g_previous = nullptr;

/// A message the QML engine logged: it names a QML file, or comes through the engine's own categories.
bool fromQml(const QMessageLogContext &context, const QString &text)
{
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    if (category.startsWith(QLatin1String("qml")) || category.startsWith(QLatin1String("js")) || category.startsWith(QLatin1String("qt.qml")))
        return true;
    static const QRegularExpression kQml(QStringLiteral(R"((qrc|file):/\S*\.(qml|js)|^QML |Binding loop|TypeError|ReferenceError|Cannot read property|Unable to assign|Cannot assign)"));
    return kQml.match(text).hasMatch();
}

/// The warning without the line and column of its place, and without the folder of this build.
QString normalised(QString text)
{
    static const QRegularExpression kPlace(QStringLiteral(R"(\.(qml|js):\d+(:\d+)?)"));
    text.replace(kPlace, QStringLiteral(".\\1"));
    static const QRegularExpression kBuildFolder(QStringLiteral(R"(file://\S*/(qml|app)/)"));
    text.replace(kBuildFolder, QStringLiteral("\\1/"));
    static const QRegularExpression kAddress(QStringLiteral(R"(0x[0-9a-f]+)"));
    text.replace(kAddress, QStringLiteral("0x"));
    return text.simplified();
}

void capture(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml(context, text)) {
        QMutexLocker lock(&g_warningsMutex);
        const QString warning = normalised(text);
        if (!g_warnings.contains(warning))
            g_warnings << warning;
        ++g_warningCount;
    }
    if (g_previous)
        g_previous(type, context, text);
}

bool shownOnScreen(QQuickItem *item, const QRectF &window)
{
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    qreal opacity = 1;
    for (const QQuickItem *it = item; it; it = it->parentItem())
        opacity *= it->opacity();
    if (opacity < 0.05)
        return false;
    // A page's content below or above the fold is the page's, which the user scrolls to; a page of a pager beside
    // the one shown, or a drawer put away, is not shown.
    const QRectF place = item->mapRectToScene(item->boundingRect());
    return place.right() > window.left() && place.left() < window.right();
}

/// A text item that shows words: an icon of the symbol font is a name that its ligatures turn into a glyph.
bool isText(const QQuickItem *item)
{
    if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput") && !item->inherits("QQuickTextEdit"))
        return false;
    return item->property("font").value<QFont>().family() != QLatin1String("Material Icons");
}

} // namespace

QmlWarningCapture::QmlWarningCapture()
{
    g_previous = qInstallMessageHandler(capture);
}

QmlWarningCapture::~QmlWarningCapture()
{
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
}

QStringList QmlWarningCapture::take()
{
    QMutexLocker lock(&g_warningsMutex);
    return std::exchange(g_warnings, {});
}

int QmlWarningCapture::count() const
{
    QMutexLocker lock(&g_warningsMutex);
    return g_warningCount;
}

QList<QQuickItem *> shownItems(QQuickItem *root)
{
    QList<QQuickItem *> items;
    if (!root || !root->window())
        return items;
    const QRectF window(QPointF(), root->window()->size());
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() <= 0.05)
            return;
        if (shownOnScreen(item, window))
            items << item;
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(root);
    return items;
}

bool PageInspector::busy(bool countStackMoves) const
{
    for (QQuickItem *item : shownItems(m_app.view().contentItem())) {
        if (countStackMoves && item->inherits("QQuickStackView") && item->property("busy").toBool())
            return true;
        if (item->inherits("QQuickBusyIndicator") && item->property("running").toBool())
            return true;
        // A picture still coming in fails or shows later, and its failure's warning with it.
        if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
            return true;
    }
    return false;
}

bool PageInspector::settle(int quietMs, int timeoutMs) const
{
    // A page stands once nothing turns and what it shows has stayed the same for a while: data that comes in
    // later fills rows and texts in, which a look too early would miss.
    QElapsedTimer quiet;
    quiet.start();
    QStringList last;
    return m_app.waitUntil(
        [&] {
            QStringList now = shownTexts();
            now << QString::number(shownItems(m_app.view().contentItem()).size());
            if (busy() || now != last)
                quiet.restart();
            last = std::move(now);
            return quiet.elapsed() >= quietMs;
        },
        timeoutMs);
}

QStringList PageInspector::shownTexts() const
{
    QStringList texts;
    for (QQuickItem *item : shownItems(m_app.view().contentItem())) {
        if (!isText(item))
            continue;
        const QString text = item->property("text").toString();
        if (!text.trimmed().isEmpty())
            texts << text;
        // A field's hint shows while it is empty.
        const QString hint = item->property("placeholderText").toString();
        if (!hint.trimmed().isEmpty() && text.isEmpty())
            texts << hint;
    }
    return texts;
}

QList<Observation> PageInspector::inspect(const QString &language) const
{
    QList<Observation> found;
    const auto add = [&found](const QString &check, const QString &detail) {
        const Observation observation{check, detail};
        if (!found.contains(observation))
            found << observation;
    };
    // What the page makes only as the user scrolls near it is the page's as well.
    m_app.revealSectionsMadeNearView();
    for (QQuickItem *item : shownItems(m_app.view().contentItem())) {
        const QString name = item->objectName();
        if (name == QLatin1String("standInPage") || name == QLatin1String("workspaceStandInPage"))
            add(QStringLiteral("stand-in"), name);
        else if (name.startsWith(QLatin1String("standIn_")))
            add(QStringLiteral("stand-in"), name);
        else if (name == QLatin1String("routeFailurePage"))
            add(QStringLiteral("failure-page"), name);
        else if (name == QLatin1String("routeFailure"))
            add(QStringLiteral("failure-page"), item->property("text").toString().simplified());
        if (!isText(item))
            continue;
        const QString text = item->property("text").toString().simplified();
        if (text.isEmpty())
            continue;
        if (m_texts.saysNotBuilt(text))
            add(QStringLiteral("not-built"), '"' + text + '"');
        if (language != QLatin1String("en"))
            if (const QString check = m_texts.englishIn(language, text); !check.isEmpty())
                add(check, '"' + text + '"');
    }
    return found;
}

} // namespace movara::test_support
