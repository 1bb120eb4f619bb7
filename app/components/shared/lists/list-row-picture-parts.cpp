#include "components/shared/lists/list-row-picture-parts.h"

#include "components/shared/lists/symbol-face.item.h"
#include "components/shared/media/media-rules.singleton.h"
#include "components/shared/theme.singleton.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QUrl>

#include <cmath>

namespace movara {

namespace {

/// The picture's states, as an Image names them.
enum class PictureStatus { Null, Ready, Loading, Error };

void connectByName(QObject *sender, const char *signal, QObject *receiver, const char *slot)
{
    const QMetaObject *meta = sender->metaObject();
    const int at = meta->indexOfSignal(signal);
    const int method = receiver->metaObject()->indexOfSlot(slot);
    if (at >= 0 && method >= 0)
        QObject::connect(sender, meta->method(at), receiver, receiver->metaObject()->method(method));
}

} // namespace

ListRowPictureParts::ListRowPictureParts(QObject *parent) : QObject(parent) {}

void ListRowPictureParts::componentComplete()
{
    m_picture = qobject_cast<QQuickItem *>(parent());
    if (!m_picture || m_picture->metaObject()->indexOfProperty("status") < 0) {
        qWarning("ListRowPictureParts: must be declared in an Image");
        return;
    }
    connectByName(m_picture, "statusChanged(QQuickImageBase::Status)", this, "statusChanged()");
    connectByName(m_picture, "sourceChanged(QUrl)", this, "statusChanged()");
    connect(m_picture, &QQuickItem::widthChanged, this, &ListRowPictureParts::decodeWidthChanged);
    connect(m_picture, &QQuickItem::windowChanged, this, &ListRowPictureParts::windowChanged);
    windowChanged();
    statusChanged();
}

void ListRowPictureParts::windowChanged()
{
    disconnect(m_screenConnection);
    if (QQuickWindow *window = m_picture ? m_picture->window() : nullptr)
        m_screenConnection = connect(window, &QWindow::screenChanged, this, &ListRowPictureParts::decodeWidthChanged);
    decodeWidthChanged();
}

void ListRowPictureParts::decodeWidthChanged()
{
    if (!m_picture)
        return;
    // The ratio of the screen the picture is shown on, or of the first screen while it is in no window.
    QQuickWindow *window = m_picture->window();
    const QScreen *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    // Only the width is asked for: the height follows the picture's own proportions.
    QSize size = m_picture->property("sourceSize").toSize();
    const int width = MediaRules::cachedImageDecodeWidth(m_picture->width(), ratio);
    placeError();
    if (size.width() == width)
        return;
    size.setWidth(width);
    m_picture->setProperty("sourceSize", size);
}

void ListRowPictureParts::statusChanged()
{
    if (!m_picture)
        return;
    const auto status = PictureStatus(m_picture->property("status").toInt());
    const bool failed = status == PictureStatus::Error || m_picture->property("source").toUrl().isEmpty();
    if (!failed && !m_error)
        return;
    if (!m_error) {
        QQmlEngine *engine = qmlEngine(this);
        if (!engine)
            return;
        m_theme = Theme::create(engine, engine);
        const qreal side = m_theme->sizes().iconLarge;
        m_error = SymbolFace::makeSymbol(m_picture, QStringLiteral("cachedImageError"), QStringLiteral("error"), side);
        connect(m_picture, &QQuickItem::heightChanged, this, &ListRowPictureParts::placeError);
        connect(m_theme, &Theme::changed, this, &ListRowPictureParts::lookChanged);
        lookChanged();
        placeError();
    }
    m_error->setVisible(failed);
}

void ListRowPictureParts::lookChanged()
{
    if (m_error && m_theme)
        m_error->setColor(m_theme->textAlpha());
}

void ListRowPictureParts::placeError()
{
    // Centred on whole pixels, as a centred anchor places it.
    if (m_error && m_picture)
        m_error->setPosition({std::round((m_picture->width() - m_error->width()) / 2),
                              std::round((m_picture->height() - m_error->height()) / 2)});
}

} // namespace movara
