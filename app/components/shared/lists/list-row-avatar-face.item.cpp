#include "components/shared/lists/list-row-avatar-face.item.h"

#include "components/shared/lists/list-row-components.h"
#include "components/shared/lists/list-row-part.h"
#include "components/shared/lists/symbol-face.item.h"
#include "components/shared/theme.singleton.h"

#include <QJSValue>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QUrl>

#include <cmath>

namespace movara {

namespace {

/// The picture's states, as an Image names them.
enum class AvatarPictureStatus { Null, Ready, Loading, Error };

constexpr qreal kAvatarFallbackSide = 24;

/// The picture's address in the leading map; none on a blank disc.
QUrl pictureAddress(const QVariant &leading, bool blank)
{
    return QUrl(blank ? QString() : leading.toMap().value(QStringLiteral("avatar")).toString());
}

} // namespace

ListRowAvatarFace::ListRowAvatarFace(QQuickItem *parent) : RoundBadge(parent)
{
    setObjectName(QStringLiteral("rowLeadingBadge"));
    setClip(true);
}

void ListRowAvatarFace::setLeading(const QVariant &leading)
{
    // A map given from QML arrives as a script value.
    const QVariant value = leading.metaType() == QMetaType::fromType<QJSValue>() ? leading.value<QJSValue>().toVariant() : leading;
    if (value == m_leading)
        return;
    m_leading = value;
    updateLook();
    updatePicture();
    emit leadingChanged();
}

void ListRowAvatarFace::setBlank(bool blank)
{
    if (blank == m_blank)
        return;
    m_blank = blank;
    updatePicture();
    emit blankChanged();
}

void ListRowAvatarFace::componentComplete()
{
    RoundBadge::componentComplete();
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        qWarning("ListRowAvatarFace: made outside of an engine");
        return;
    }
    m_theme = Theme::create(engine, engine);
    connect(m_theme, &Theme::changed, this, &ListRowAvatarFace::updateLook);
    updateLook();
    QQmlComponent *component = ListRowComponents::instance(engine)->of(QStringLiteral("ListRowAvatarPicture"));
    QQuickItem *picture = component ? ListRowPart::beginItem(component, qmlContext(this), "ListRowAvatarFace") : nullptr;
    if (!picture)
        return;
    picture->setParent(this);
    picture->setParentItem(this);
    // Given its address and size before it completes, so that it asks for its picture once.
    picture->setProperty("source", pictureAddress(m_leading, m_blank));
    updatePictureSize(picture);
    component->completeCreate();
    // Under what the face's owner declared in it, as a picture declared first would be.
    if (const QList<QQuickItem *> children = childItems(); children.first() != picture)
        picture->stackBefore(children.first());
    picture->setSize(size());
    m_picture = picture;
    const QMetaObject *meta = picture->metaObject();
    const QMetaMethod changed = meta->property(meta->indexOfProperty("status")).notifySignal();
    static const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("pictureStatusChanged()"));
    connect(picture, changed, this, slot);
    updateMask();
    updateFallback();
}

void ListRowAvatarFace::updateLook()
{
    if (!m_theme)
        return;
    const QVariantMap map = m_leading.toMap();
    const QVariant color = map.value(QStringLiteral("color"));
    const QColor tone = color.isValid() ? color.value<QColor>() : m_theme->background10();
    if (tone != m_tone) {
        m_tone = tone;
        emit toneChanged();
    }
    // Faint behind a symbol, as a badge's tone is.
    QColor disc = m_theme->background10();
    if (!map.value(QStringLiteral("icon")).toString().isEmpty()) {
        disc = tone;
        disc.setAlphaF(0.2f);
    }
    setColor(disc);
    if (m_fallback)
        m_fallback->setColor(m_theme->textAlpha());
}

void ListRowAvatarFace::updatePicture()
{
    if (!m_picture)
        return;
    m_picture->setProperty("source", pictureAddress(m_leading, m_blank));
    updateFallback();
}

void ListRowAvatarFace::pictureStatusChanged()
{
    updateFallback();
}

void ListRowAvatarFace::updateFallback()
{
    const auto status = m_picture ? AvatarPictureStatus(m_picture->property("status").toInt()) : AvatarPictureStatus::Null;
    if (status == AvatarPictureStatus::Ready && !m_blank)
        keepShownPicture();
    const bool standsIn = !m_blank && (status == AvatarPictureStatus::Loading || status == AvatarPictureStatus::Error);
    if (!standsIn) {
        // Freed once the event that ended it is over: the picture's own signal may have.
        if (SymbolFace *gone = m_fallback) {
            m_fallback = nullptr;
            gone->setVisible(false);
            gone->setParentItem(nullptr);
            gone->deleteLater();
        }
        return;
    }
    if (m_fallback || !m_theme)
        return;
    auto *symbol = SymbolFace::makeSymbol(this, QStringLiteral("rowAvatarFallback"), QStringLiteral("person"), kAvatarFallbackSide);
    symbol->setColor(m_theme->textAlpha());
    symbol->stackAfter(m_picture);
    m_fallback = symbol;
    placeFallback();
}

void ListRowAvatarFace::keepShownPicture()
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    ListRowComponents *components = ListRowComponents::instance(engine);
    components->pictures().keep(components->of(QStringLiteral("ListRowAvatarPicture")),
                                m_picture->property("source").toUrl(), m_picture->property("sourceSize").toSize());
}

void ListRowAvatarFace::placeFallback()
{
    // Centred on whole pixels, as a centred anchor places it.
    if (m_fallback)
        m_fallback->setPosition({std::round((width() - kAvatarFallbackSide) / 2), std::round((height() - kAvatarFallbackSide) / 2)});
}

void ListRowAvatarFace::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    RoundBadge::geometryChange(newGeometry, oldGeometry);
    if (m_picture) {
        m_picture->setSize(newGeometry.size());
        updatePictureSize(m_picture);
    }
    placeFallback();
}

void ListRowAvatarFace::updatePictureSize(QQuickItem *picture) const
{
    // Decoded and kept at the disc's size rather than at the picture's own (often several hundred pixels a
    // side): every frame then draws it without scaling it down, and the picture cache holds a small image.
    const QSize shown = size().toSize();
    if (!shown.isEmpty() && picture->property("sourceSize").toSize() != shown)
        picture->setProperty("sourceSize", shown);
}

void ListRowAvatarFace::itemChange(ItemChange change, const ItemChangeData &value)
{
    RoundBadge::itemChange(change, value);
    if (change == ItemSceneChange)
        updateMask();
}

void ListRowAvatarFace::updateMask()
{
    if (!m_picture)
        return;
    QQuickWindow *shownIn = window();
    const QSGRendererInterface *renderer = shownIn ? shownIn->rendererInterface() : nullptr;
    const auto api = renderer ? renderer->graphicsApi() : QSGRendererInterface::Unknown;
    const bool masked = api != QSGRendererInterface::Software && api != QSGRendererInterface::Unknown;
    if (QObject *layer = m_picture->property("layer").value<QObject *>())
        layer->setProperty("enabled", masked);
}

} // namespace movara
