#include "components/pages/ability-config-page/section-header.item.h"

#include "components/pages/ability-config-page/section-header-texts.item.h"
#include "components/shared/lists/list-texts.node.h"
#include "components/shared/lists/symbol-face.item.h"
#include "components/shared/theme-metrics.h"
#include "components/shared/theme.singleton.h"

#include <QHash>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>
#include <utility>

namespace movara {

namespace {

/// The room the item delegate's padding leaves beside and above and under the row.
constexpr qreal kSide = 16;
constexpr qreal kAbove = 8;
/// The help button's size, and its symbol's place within its padding.
constexpr qreal kHelpSide = 48;
constexpr qreal kHelpPadding = 6;
/// The title shrinks down to this size, so that a long phase title stays on one line.
constexpr qreal kTitlePointSize = 14;
constexpr qreal kMinimumTitlePointSize = 10;

// The parts are made in C++ and complete with the header, which has set what they show by then: their
// texts are measured once.
void beginMaking(QQuickItem *part) { static_cast<QQmlParserStatus *>(part)->classBegin(); }
void completeMaking(QQuickItem *part) { static_cast<QQmlParserStatus *>(part)->componentComplete(); }

/// A picture laid over an opaque ground, by the picture's cache key and the ground. The headers of a page
/// share a handful of parts' pictures; the bound only keeps an unusual run of them from growing it.
struct LaidKey {
    qint64 picture;
    QRgb ground;

    bool operator==(const LaidKey &) const = default;
};

size_t qHash(const LaidKey &key, size_t seed = 0) { return qHashMulti(seed, key.picture, key.ground); }

constexpr qsizetype kMostLaidPictures = 256;

/// The picture laid over `ground` once, without an alpha channel: copied where it stands over that ground, it
/// gives the very pixels blending it there gives (the painter blends as the renderer does), and a copy costs
/// the software renderer far less than a blend.
QImage laidOver(const QImage &picture, const QColor &ground)
{
    static QHash<LaidKey, QImage> kept;
    const LaidKey key{picture.cacheKey(), ground.rgb()};
    if (const auto found = kept.constFind(key); found != kept.constEnd())
        return *found;
    if (kept.size() >= kMostLaidPictures)
        kept.clear();
    QImage laid(picture.size(), QImage::Format_RGB32);
    laid.fill(ground);
    QImage unscaled = picture;
    unscaled.setDevicePixelRatio(1);
    QPainter painter(&laid);
    painter.drawImage(0, 0, unscaled);
    painter.end();
    laid.setDevicePixelRatio(picture.devicePixelRatio());
    return *kept.insert(key, laid);
}

} // namespace

SectionHeader::SectionHeader(QQuickItem *parent)
    : FirstUsePlace(parent), m_texts(new SectionHeaderTexts), m_help(new FirstUsePlace),
      m_helpSymbol(SymbolFace::makeSymbol(nullptr, QStringLiteral("sectionHelpSymbol"), QStringLiteral("info_outline"), ThemeSizes{}.iconMedium)),
      m_arrow(SymbolFace::makeSymbol(nullptr, QStringLiteral("sectionArrow"), QStringLiteral("expand_more"), ThemeSizes{}.iconLarge))
{
    beginMaking(m_texts);
    beginMaking(m_help);
    m_texts->setObjectName(QStringLiteral("sectionTexts"));
    m_texts->setTitlePointSize(kTitlePointSize);
    m_texts->setMinimumTitlePointSize(kMinimumTitlePointSize);
    m_help->setMakerName(QStringLiteral("sectionHelpButton"));
    m_help->setSize({kHelpSide, kHelpSide});
    m_help->addLook(m_helpSymbol);
    m_helpSymbol->setPosition({kHelpPadding, kHelpPadding});
    m_helpSymbol->setSize({kHelpSide - 2 * kHelpPadding, kHelpSide - 2 * kHelpPadding});
    // The help button reads its texts from the header.
    m_help->setHost(this);
    connect(m_help, &FirstUsePlace::clicked, this, &SectionHeader::openHelp);
    // In the order of the row: Tab reaches the header, then its help.
    addLook(m_texts);
    addLook(m_help);
    addLook(m_arrow);
    setKeepsLook(true);
    setMakerName(QStringLiteral("sectionHeaderControl"));
    m_pictures = {m_texts, m_helpSymbol, m_arrow};
    setFlag(ItemHasContents);
    connect(this, &FirstUsePlace::madeChanged, this, &SectionHeader::takePictures);
}

SectionHeader::~SectionHeader()
{
    for (const QPointer<SharedPictureItem> &picture : m_pictures)
        if (picture)
            picture->setDrawnBy(nullptr);
}

void SectionHeader::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    m_texts->setTitle(title);
    nameFromTexts();
    emit titleChanged();
}

void SectionHeader::setLabel(const QString &label)
{
    if (label == m_label)
        return;
    m_label = label;
    m_texts->setLabel(label);
    nameFromTexts();
    emit labelChanged();
}

void SectionHeader::nameFromTexts()
{
    // Named once as it completes, with both texts set, and again as either changes.
    if (isComponentComplete())
        setName(m_title + QLatin1Char(' ') + m_label);
}

void SectionHeader::setHelpTitle(const QString &title)
{
    if (title == m_helpTitle)
        return;
    m_helpTitle = title;
    m_help->setName(title);
    emit helpTitleChanged();
}

void SectionHeader::setHelpText(const QString &text)
{
    if (text == m_helpText)
        return;
    m_helpText = text;
    emit helpTextChanged();
}

void SectionHeader::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    m_arrow->setText(expanded ? QStringLiteral("expand_less") : QStringLiteral("expand_more"));
    emit expandedChanged();
}

void SectionHeader::setHelpControl(QQmlComponent *control)
{
    if (control == m_helpControl)
        return;
    m_helpControl = control;
    m_help->setControl(control);
    emit helpControlChanged();
}

void SectionHeader::componentComplete()
{
    FirstUsePlace::componentComplete();
    nameFromTexts();
    // The parts belong to the header's context, where screen readers find the type of their accessible objects
    // and the help's control is made.
    QQmlContext *context = qmlContext(this);
    for (QObject *part : {static_cast<QObject *>(m_texts), static_cast<QObject *>(m_help),
                          static_cast<QObject *>(m_helpSymbol), static_cast<QObject *>(m_arrow)})
        QQmlEngine::setContextForObject(part, context);
    if (QQmlEngine *engine = qmlEngine(this)) {
        m_theme = Theme::create(engine, engine);
        connect(m_theme, &Theme::changed, this, &SectionHeader::takeLooks);
    }
    takeLooks();
    completeMaking(m_texts);
    completeMaking(m_help);
    // Followed from here on: the texts' first measure is placed once, below.
    connect(m_texts, &QQuickItem::implicitHeightChanged, this, &SectionHeader::placeParts);
    placeParts();
}

void SectionHeader::takeLooks()
{
    if (!m_theme)
        return;
    const ThemeTextStyle title = m_theme->bodyMedium();
    const ThemeTextStyle label = m_theme->titleMedium();
    m_texts->setTitleFamily(title.font.family());
    m_texts->setTitleColor(title.color);
    m_texts->setLabelFont(label.font);
    m_texts->setLabelColor(label.color);
    m_helpSymbol->setColor(m_theme->textAlpha());
    m_arrow->setColor(m_theme->text());
}

void SectionHeader::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    FirstUsePlace::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        placeParts();
}

void SectionHeader::itemChange(ItemChange change, const ItemChangeData &data)
{
    FirstUsePlace::itemChange(change, data);
    if (change == ItemSceneChange)
        takePictures();
}

void SectionHeader::setGroundBelow(const QColor &color)
{
    if (color == m_groundBelow)
        return;
    m_groundBelow = color;
    update();
    emit groundBelowChanged();
}

bool SectionHeader::drawsPictures() const
{
    if (made() || !window())
        return false;
    const QSGRendererInterface *renderer = window()->rendererInterface();
    return renderer && renderer->graphicsApi() == QSGRendererInterface::Software;
}

void SectionHeader::takePictures()
{
    const bool draws = drawsPictures();
    for (const QPointer<SharedPictureItem> &picture : m_pictures)
        if (picture)
            picture->setDrawnBy(draws ? this : nullptr);
    update();
}

QSGNode *SectionHeader::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (!drawsPictures()) {
        delete old;
        return nullptr;
    }
    auto *node = static_cast<ListTextsNode *>(old);
    if (!node)
        node = new ListTextsNode(window());
    // The parts ask for a frame whenever their look, size or visibility changes, and the header whenever it
    // places them: their pictures are taken again on every update, the three there are.
    std::vector<ListTextsNode::Picture> pictures = SharedPictureItem::picturesIn(this, m_pictures);
    // Over a known opaque ground, a picture drawn pixel for pixel at full opacity is copied laid over it: the
    // renderer draws the ground under the header's node all the same.
    bool laid = m_groundBelow.isValid() && m_groundBelow.alpha() == 255;
    for (const QQuickItem *shown = this; shown && laid; shown = shown->parentItem())
        laid = shown->opacity() >= 1;
    if (laid)
        for (ListTextsNode::Picture &picture : pictures)
            if (picture.unfiltered && picture.opacity == 1 && picture.picture.hasAlphaChannel())
                picture.picture = laidOver(picture.picture, m_groundBelow);
    node->setPictures(std::move(pictures));
    return node;
}

void SectionHeader::placeParts()
{
    if (!isComponentComplete())
        return;
    const qreal arrowSide = m_arrow->width();
    const qreal textsHeight = m_texts->implicitHeight();
    const qreal rowHeight = std::max({textsHeight, kHelpSide, arrowSide});
    // Never under the item delegate's own height: the help button's row alone is higher.
    setImplicitHeight(rowHeight + 2 * kAbove);
    // A header is made before its column gives it a width: its parts are placed once it has one, each
    // placing of the texts fitting their title again.
    if (width() <= 0)
        return;
    // A layout puts its parts on whole pixels.
    const auto centred = [rowHeight](qreal height) { return kAbove + std::round((rowHeight - height) / 2); };
    m_arrow->setPosition({width() - kSide - arrowSide, centred(arrowSide)});
    m_help->setPosition({m_arrow->x() - ThemeSpacing{}.s - kHelpSide, centred(kHelpSide)});
    m_texts->setPosition({kSide, centred(textsHeight)});
    m_texts->setSize({m_help->x() - ThemeSpacing{}.s - kSide, textsHeight});
    update();
}

void SectionHeader::openHelp()
{
    if (QQuickItem *button = m_help->make())
        QMetaObject::invokeMethod(button, "clicked");
}

} // namespace movara
