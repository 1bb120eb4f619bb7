#include "components/shared/lists/list-row-picture-parts.h"

#include "components/shared/lists/list-row-components.h"
#include "components/shared/lists/list-row-part.h"
#include "components/shared/lists/symbol-face.item.h"
#include "components/shared/media/media-rules.singleton.h"
#include "components/shared/theme.singleton.h"

#include <QGuiApplication>
#include <QHash>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimerEvent>
#include <QUrl>

#include <cmath>

namespace movara {

namespace {

/// The picture's states, as an Image names them.
enum class PictureStatus { Null, Ready, Loading, Error };

/// The picture's signals and properties that the parts use. Every picture is an Image, which declares them:
/// they are looked up once, on the first picture, and stand for the Image's own members in any picture.
struct PictureMembers {
    explicit PictureMembers(const QMetaObject *picture)
        : statusChanged(picture->method(picture->indexOfSignal("statusChanged(QQuickImageBase::Status)"))),
          sourceChanged(picture->method(picture->indexOfSignal("sourceChanged(QUrl)"))),
          status(picture->property(picture->indexOfProperty("status"))),
          source(picture->property(picture->indexOfProperty("source"))),
          sourceSize(picture->property(picture->indexOfProperty("sourceSize")))
    {
    }
    QMetaMethod statusChanged;
    QMetaMethod sourceChanged;
    QMetaProperty status;
    QMetaProperty source;
    QMetaProperty sourceSize;
};

const PictureMembers &pictureMembers(const QObject *picture)
{
    static const PictureMembers members(picture->metaObject());
    return members;
}

} // namespace

ListRowPictureParts::ListRowPictureParts(QObject *parent) : QObject(parent) {}

void ListRowPictureParts::componentComplete()
{
    m_picture = qobject_cast<QQuickItem *>(parent());
    if (!m_picture || !m_picture->inherits("QQuickImageBase")) {
        qWarning("ListRowPictureParts: must be declared in an Image");
        m_picture = nullptr;
        return;
    }
    const PictureMembers &members = pictureMembers(m_picture);
    static const QMetaMethod changed = staticMetaObject.method(staticMetaObject.indexOfSlot("statusChanged()"));
    connect(m_picture, members.statusChanged, this, changed);
    connect(m_picture, members.sourceChanged, this, changed);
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
    const PictureMembers &members = pictureMembers(m_picture);
    QSize size = members.sourceSize.read(m_picture).toSize();
    const int width = MediaRules::cachedImageDecodeWidth(m_picture->width(), ratio);
    placeError();
    if (size.width() == width)
        return;
    size.setWidth(width);
    members.sourceSize.write(m_picture, size);
}

void ListRowPictureParts::statusChanged()
{
    if (!m_picture)
        return;
    const PictureMembers &members = pictureMembers(m_picture);
    const auto status = PictureStatus(members.status.read(m_picture).toInt());
    if (status == PictureStatus::Loading && m_showsSpinner) {
        if (!m_spinner || !m_spinner->isVisible()) {
            if (!m_spinnerDelay.isActive())
                m_spinnerDelay.start(kSpinnerDelayMs, this);
        }
    } else {
        hideSpinner();
    }
    const bool failed = status == PictureStatus::Error || members.source.read(m_picture).toUrl().isEmpty();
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

void ListRowPictureParts::setShowsSpinner(bool shows)
{
    if (shows == m_showsSpinner)
        return;
    m_showsSpinner = shows;
    emit showsSpinnerChanged();
    statusChanged();
}

void ListRowPictureParts::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_spinnerDelay.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_spinnerDelay.stop();
    if (m_picture && m_showsSpinner && PictureStatus(pictureMembers(m_picture).status.read(m_picture).toInt()) == PictureStatus::Loading)
        showSpinner();
}

void ListRowPictureParts::showSpinner()
{
    if (!m_spinner) {
        QQmlEngine *engine = qmlEngine(this);
        QQmlComponent *component = engine ? ListRowComponents::instance(engine)->of(QStringLiteral("ListRowPictureSpinner")) : nullptr;
        QQuickItem *spinner = component ? ListRowPart::beginItem(component, qmlContext(this), "ListRowPictureParts") : nullptr;
        if (!spinner)
            return;
        component->setInitialProperties(spinner, {{QStringLiteral("picture"), QVariant::fromValue(m_picture.data())}});
        spinner->setParent(this);
        spinner->setParentItem(m_picture);
        component->completeCreate();
        m_spinner = spinner;
    }
    m_spinner->setVisible(true);
}

void ListRowPictureParts::hideSpinner()
{
    m_spinnerDelay.stop();
    // Hidden even while it is out of sight with the picture, or it would show again with it.
    if (m_spinner)
        m_spinner->setVisible(false);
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
