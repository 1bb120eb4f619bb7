#include "drag-list-picture-placeholder.item.h"

#include "components/shared/media/kit-services.singleton.h"
#include "components/shared/theme.singleton.h"
#include "i18n/translations.generated.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace movara {

DragListPicturePlaceholder::DragListPicturePlaceholder(QQuickItem *parent) : PicturePlaceholderFace(parent)
{
    setRadius(kRadius);
    setText(Texts::instance().app()->videoPlayer()->noPreviewAvailable());
}

QString DragListPicturePlaceholder::lookKey() const
{
    struct Look {
        QColor color;
        qreal radius = 0;
        bool roundClip = false;
        QUrl placeholder;
        QString text;
        QFont font;
        QColor textColor;
        bool operator==(const Look &) const = default;
    };
    // Per thread: each window may paint on a render thread of its own.
    static thread_local Look lastLook;
    static thread_local QString lastKey;
    const Look look{color(), radius(), roundClip(), placeholder(), text(), font(), textColor()};
    if (lastKey.isEmpty() || !(look == lastLook)) {
        lastKey = PicturePlaceholderFace::lookKey();
        lastLook = look;
    }
    return lastKey;
}

void DragListPicturePlaceholder::componentComplete()
{
    PicturePlaceholderFace::componentComplete();
    if (QQmlEngine *engine = qmlEngine(this))
        m_theme = Theme::create(engine, engine);
    if (m_theme)
        connect(m_theme, &Theme::changed, this, &DragListPicturePlaceholder::takeLook);
    connect(&KitServices::current(), &KitServices::placeholdersChanged, this, &DragListPicturePlaceholder::takeLook);
    takeLook();
}

void DragListPicturePlaceholder::takeLook()
{
    setPlaceholder(KitServices::current().contentPlaceholder());
    if (!m_theme)
        return;
    setColor(m_theme->background10());
    QFont caption;
    caption.setFamily(m_theme->bodyMedium().font.family());
    caption.setPixelSize(kCaptionPixelSize);
    setFont(caption);
    QColor captionColor = m_theme->darkText();
    captionColor.setAlphaF(kCaptionOpacity);
    setTextColor(captionColor);
}

void DragListPicturePlaceholder::itemChange(ItemChange change, const ItemChangeData &value)
{
    PicturePlaceholderFace::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    const QSGRendererInterface *renderer = value.window ? value.window->rendererInterface() : nullptr;
    const QSGRendererInterface::GraphicsApi api = renderer ? renderer->graphicsApi() : QSGRendererInterface::Unknown;
    setRoundClip(api != QSGRendererInterface::Software && api != QSGRendererInterface::Unknown);
}

} // namespace movara
