#include "components/pages/cardio-workout-page/interval-row-face.item.h"

#include "components/pages/cardio-workout-page/interval-editor.list-model.h"
#include "components/shared/theme.singleton.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGClipNode>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>
#include <QHash>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <utility>

namespace movara {

namespace {

// The family the icon font's symbols are drawn in, as the kit's MaterialIcon names it.
const QString kSymbolFamily = QStringLiteral("Material Icons");
// The warning's symbol is smaller than the row's others.
constexpr int kWarningSymbol = 14;

// The row's own fonts, made once: every row draws with them.
const QFont &captionFont()
{
    static const QFont font = [] {
        QFont caption;
        caption.setPixelSize(11);
        caption.setWeight(QFont::DemiBold);
        caption.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        return caption;
    }();
    return font;
}

const QFont &numberFont()
{
    static const QFont font = [] {
        QFont number;
        // The size a style label takes by default.
        number.setPixelSize(14);
        number.setBold(true);
        return number;
    }();
    return font;
}

QFont symbolFontOf(int size)
{
    QFont font(kSymbolFamily);
    font.setPixelSize(size);
    return font;
}

QFont symbolFont(qreal size)
{
    static const QFont large = symbolFontOf(24);
    static const QFont small = symbolFontOf(kWarningSymbol);
    const int pixels = qRound(size);
    return pixels == 24 ? large : pixels == kWarningSymbol ? small : symbolFontOf(pixels);
}

// Shaped once per text and font, as a Text item lays out one line (with the font's design metrics), so that
// the face draws its texts where the items did. Rows repeat their captions, symbols, units and choices.
// Windows render on threads of their own, hence the lock.
QStaticText shaped(const QString &text, const QFont &font)
{
    static QMutex lock;
    static QHash<std::pair<QString, QFont>, QStaticText> cache;
    const std::pair<QString, QFont> key(text, font);
    QMutexLocker locked(&lock);
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    // Values differ from row to row; a long list must not keep every one it showed.
    if (cache.size() > 1000)
        cache.clear();
    QStaticText line(text);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    line.setTextOption(option);
    line.setTextFormat(Qt::PlainText);
    line.setPerformanceHint(QStaticText::AggressiveCaching);
    line.prepare(QTransform(), font);
    return *cache.insert(key, line);
}

qreal lineHeight(const QFont &font)
{
    return shaped(QStringLiteral("0"), font).size().height();
}

qreal textWidth(const QString &text, const QFont &font)
{
    return std::ceil(shaped(text, font).size().width());
}

const QString kEndCaption = QStringLiteral("ENDS AFTER");
const QString kTargetCaption = QStringLiteral("TARGET");
const QString kWarningText = QStringLiteral("device won't hold this");

} // namespace

struct IntervalRowFace::Content {
    QString number;
    bool timed = true;
    QString endTypeText;
    QString minutes;
    QString seconds;
    QString endValueText;
    QString endUnit;
    bool hasTarget = false;
    QString targetTypeText;
    QString targetValueText;
    QString targetUnit;
    bool warning = false;
};

void IntervalRowFacePart::setPart(int part)
{
    if (m_part == part)
        return;
    m_part = part;
    emit partChanged();
}

IntervalRowFace::IntervalRowFace(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

IntervalRowFace::~IntervalRowFace() = default;

IntervalRowFacePart *IntervalRowFace::qmlAttachedProperties(QObject *object)
{
    return new IntervalRowFacePart(object);
}

void IntervalRowFace::setEditor(IntervalEditorModel *editor)
{
    if (m_editor == editor)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_editorConnections))
        disconnect(connection);
    m_editorConnections.clear();
    m_editor = editor;
    if (editor) {
        m_editorConnections << connect(editor, &QAbstractItemModel::dataChanged, this,
                                       [this](const QModelIndex &from, const QModelIndex &to) {
                                           if (m_row >= from.row() && m_row <= to.row())
                                               refresh();
                                       })
                            << connect(editor, &QAbstractItemModel::modelReset, this, &IntervalRowFace::refresh);
    }
    emit editorChanged();
    refresh();
}

void IntervalRowFace::setRow(int row)
{
    if (m_row == row)
        return;
    m_row = row;
    emit rowChanged();
    refresh();
}

void IntervalRowFace::setTheme(Theme *theme)
{
    if (m_theme == theme)
        return;
    disconnect(m_themeConnection);
    m_theme = theme;
    if (theme)
        m_themeConnection = connect(theme, &Theme::changed, this, &IntervalRowFace::refresh);
    emit themeChanged();
    refresh();
}

void IntervalRowFace::setLiveParts(int parts)
{
    if (m_liveParts == parts)
        return;
    m_liveParts = parts;
    emit livePartsChanged();
    update();
}

void IntervalRowFace::componentComplete()
{
    QQuickItem::componentComplete();
    // The row's controls are all made by now; they keep their parts.
    if (QQuickItem *row = parentItem()) {
        for (QQuickItem *sibling : row->childItems()) {
            const auto *part = qobject_cast<IntervalRowFacePart *>(qmlAttachedPropertiesObject<IntervalRowFace>(sibling, false));
            if (part && part->part() != 0)
                m_controls << sibling;
        }
    }
    refresh();
}

void IntervalRowFace::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        refresh();
}

IntervalRowFace::Content IntervalRowFace::content() const
{
    Content content;
    if (!m_editor || m_row < 0 || m_row >= m_editor->rowCount())
        return content;
    const QModelIndex index = m_editor->index(m_row);
    const auto text = [&index](IntervalEditorModel::Role role) { return index.data(role).toString(); };
    content.number = text(IntervalEditorModel::NumberRole);
    content.timed = index.data(IntervalEditorModel::EndTypeRole).toInt() == IntervalEditorModel::Time;
    content.endTypeText = text(IntervalEditorModel::EndTypeTextRole);
    content.minutes = text(IntervalEditorModel::MinutesRole);
    content.seconds = text(IntervalEditorModel::SecondsRole);
    content.endValueText = text(IntervalEditorModel::EndValueTextRole);
    content.endUnit = text(IntervalEditorModel::EndUnitRole);
    content.hasTarget = index.data(IntervalEditorModel::TargetTypeRole).toInt() != IntervalEditorModel::NoTarget;
    content.targetTypeText = text(IntervalEditorModel::TargetTypeTextRole);
    content.targetValueText = text(IntervalEditorModel::TargetValueTextRole);
    content.targetUnit = text(IntervalEditorModel::TargetUnitRole);
    content.warning = index.data(IntervalEditorModel::CapabilityWarningRole).toBool();
    return content;
}

namespace {

IntervalRowMetrics measured(const Theme &theme)
{
    IntervalRowMetrics metrics;
    const QFont caption = captionFont();
    const QFont label = theme.labelSmall().font;
    metrics.captionLine = lineHeight(caption);
    metrics.endCaptionWidth = textWidth(kEndCaption, caption);
    metrics.targetCaptionWidth = textWidth(kTargetCaption, caption);
    metrics.valueLine = lineHeight(theme.inputText().font);
    metrics.warningLine = std::max(qreal(kWarningSymbol), lineHeight(label));
    metrics.warningWidth = kWarningSymbol + theme.spacing().xs + textWidth(kWarningText, label);
    metrics.control = theme.sizes().control;
    metrics.icon = theme.sizes().iconLarge;
    metrics.gap = theme.spacing().s;
    metrics.smallGap = theme.spacing().xs;
    metrics.fieldGap = theme.spacing().m;
    return metrics;
}

} // namespace

void IntervalRowFace::refresh()
{
    // Laid out once the row is complete, rather than once for every property it sets.
    if (!isComponentComplete())
        return;
    const Content shown = content();
    const IntervalRowLayout layout = IntervalRowLayout::of(width(), m_theme ? measured(*m_theme) : IntervalRowMetrics(),
                                                           {shown.timed, shown.hasTarget, shown.warning});
    if (!(layout == m_layout)) {
        m_layout = layout;
        setImplicitHeight(layout.height);
        placeControls();
    }
    update();
}

QRectF IntervalRowFace::placeOf(Part part) const
{
    switch (part) {
    case Handle: return m_layout.handleArea;
    case Number: return m_layout.number;
    case Duplicate: return m_layout.duplicateButton;
    case Remove: return m_layout.removeButton;
    case EndCaption: return m_layout.endCaption;
    case EndChoice: return m_layout.endChoice;
    case Minutes: return m_layout.minutes;
    case Seconds: return m_layout.seconds;
    case EndValue: return m_layout.endValue;
    case TargetCaption: return m_layout.targetCaption;
    case Warning: return m_layout.warning;
    case TargetChoice: return m_layout.targetChoice;
    case TargetValue: return m_layout.targetValue;
    }
    return {};
}

void IntervalRowFace::placeControls()
{
    for (const QPointer<QQuickItem> &control : std::as_const(m_controls)) {
        if (!control)
            continue;
        const auto *part = qobject_cast<IntervalRowFacePart *>(qmlAttachedPropertiesObject<IntervalRowFace>(control, false));
        const QRectF place = placeOf(Part(part->part()));
        control->setPosition(place.topLeft());
        control->setSize(place.size());
        control->setVisible(!place.isEmpty());
    }
}

std::vector<IntervalRowFace::Ink> IntervalRowFace::ink() const
{
    std::vector<Ink> ink;
    if (!m_theme || !m_editor)
        return ink;
    const Content shown = content();
    const Theme &theme = *m_theme;
    const ThemeTextStyle input = theme.inputText();
    const QFont label = theme.labelSmall().font;
    const QFont caption = captionFont();
    const ThemeSpacing spacing = theme.spacing();
    const IntervalRowLayout &at = m_layout;
    const auto live = [this](Part part) { return (m_liveParts & part) != 0; };
    const auto symbol = [&ink](Part part, const QRectF &rect, const QString &name, const QColor &color) {
        ink.push_back({part, Ink::Symbol, rect, name, symbolFont(rect.height()), color, Qt::AlignHCenter});
    };

    symbol(Handle, at.handle, QStringLiteral("drag_indicator"), theme.mutedText());
    ink.push_back({Number, Ink::Badge, at.number, {}, {}, theme.primaryAccent()});
    ink.push_back({Number, Ink::Text, at.number, shown.number, numberFont(), Qt::white, Qt::AlignHCenter, false, {}, false});
    const QSizeF icon(at.handle.size());
    const auto centred = [&icon](const QRectF &in) { return QRectF(in.center() - QPointF(icon.width(), icon.height()) / 2, icon); };
    symbol(Duplicate, centred(at.duplicateButton), QStringLiteral("content_copy"), theme.text());
    symbol(Remove, centred(at.removeButton), QStringLiteral("delete"), theme.error());

    ink.push_back({EndCaption, Ink::Text, at.endCaption, kEndCaption, caption, theme.mutedText()});
    ink.push_back({TargetCaption, Ink::Text, at.targetCaption, kTargetCaption, caption, theme.mutedText()});
    if (shown.warning) {
        const QRectF mark(at.warning.x(), at.warning.y() + (at.warning.height() - kWarningSymbol) / 2, kWarningSymbol, kWarningSymbol);
        symbol(Warning, mark, QStringLiteral("warning"), theme.error());
        const qreal textX = mark.right() + spacing.xs;
        ink.push_back({Warning, Ink::Text, QRectF(textX, at.warning.y(), at.warning.right() - textX, at.warning.height()), kWarningText,
                       label, theme.error()});
    }

    // A closed choice as the kit's drop-down draws its box: the label and the arrow inside its frame.
    const auto choice = [&](Part part, const QRectF &box, const QString &chosen) {
        if (live(part))
            return;
        const qreal padding = spacing.s;
        const QRectF arrow(box.right() - padding - icon.width(), box.y() + (box.height() - icon.height()) / 2, icon.width(), icon.height());
        const qreal labelX = box.x() + padding + spacing.xs;
        ink.push_back({part, Ink::Text, QRectF(labelX, box.y() + padding, arrow.x() - labelX, box.height() - 2 * padding), chosen,
                       input.font, input.color, Qt::AlignLeft, true});
        symbol(part, arrow, QStringLiteral("arrow_drop_down"), theme.textAlpha());
    };
    // A number field: its value left, its unit right, over the underline.
    const auto field = [&](Part part, const QRectF &box, const QString &value, const QString &unit) {
        if (live(part) || box.isEmpty())
            return;
        const qreal unitWidth = textWidth(unit, label);
        const qreal unitX = box.right() - spacing.xs - unitWidth;
        ink.push_back({part, Ink::Text,
                       QRectF(box.x(), box.y() + IntervalRowLayout::kFieldTop, box.width() - unitWidth - spacing.s,
                              box.height() - IntervalRowLayout::kFieldTop - IntervalRowLayout::kFieldBottom),
                       value, input.font, theme.text(), Qt::AlignLeft, false, box, false});
        ink.push_back({part, Ink::Text, QRectF(unitX, box.y(), unitWidth, box.height()), unit, label, theme.mutedText()});
        const qreal rule = theme.shapes().border;
        ink.push_back({part, Ink::Rule, QRectF(box.x(), box.bottom() - IntervalRowLayout::kUnderlineLift - rule, box.width(), rule), {}, {},
                       theme.hintText()});
    };

    choice(EndChoice, at.endChoice, shown.endTypeText);
    if (shown.timed) {
        field(Minutes, at.minutes, shown.minutes, QStringLiteral("m"));
        field(Seconds, at.seconds, shown.seconds, QStringLiteral("s"));
    } else {
        field(EndValue, at.endValue, shown.endValueText, shown.endUnit);
    }
    choice(TargetChoice, at.targetChoice, shown.targetTypeText);
    if (shown.hasTarget)
        field(TargetValue, at.targetValue, shown.targetValueText, shown.targetUnit);
    return ink;
}

QStringList IntervalRowFace::shownTexts(int part) const
{
    QStringList texts;
    for (const Ink &stroke : ink())
        if (stroke.part == part && !stroke.text.isEmpty())
            texts << stroke.text;
    return texts;
}

namespace {

// What tells the picture of a shared stroke from the others: the text as drawn (not the room it had, which
// changes with the window's width), or the size of a badge, at the pixel ratio of the screen shown on.
struct StrokeKey {
    int kind = 0;
    qreal ratio = 1;
    QFont font;
    QRgb color = 0;
    QString drawn;
    QSizeF size;

    bool operator==(const StrokeKey &) const = default;
};

size_t qHash(const StrokeKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.kind, key.drawn, key.color, key.size.width(), key.size.height());
}

// The pictures of strokes many rows repeat, per window, made and freed on its render thread. Windows render
// on threads of their own, hence the lock.
struct SharedStrokes {
    QMutex lock;
    QHash<QQuickWindow *, QHash<StrokeKey, QSGTexture *>> byWindow;
};

SharedStrokes &sharedStrokes()
{
    static SharedStrokes strokes;
    return strokes;
}

// Room around a text for the strokes of glyphs reaching past their advance.
constexpr int kBleed = 2;

// The line of a text or symbol as it is drawn, cut short where it must be.
QStaticText strokeLine(const IntervalRowFace::Ink &stroke)
{
    const QStaticText line = shaped(stroke.text, stroke.font);
    if (stroke.elide && line.size().width() > stroke.rect.width())
        return shaped(QFontMetricsF(stroke.font).elidedText(stroke.text, Qt::ElideRight, stroke.rect.width()), stroke.font);
    return line;
}

// Where the picture of a stroke goes in the row: texts stand as a Text item sets them, centred vertically,
// on whole pixels.
QRectF strokePlace(const IntervalRowFace::Ink &stroke, const QStaticText &line, qreal ratio)
{
    if (stroke.kind == IntervalRowFace::Ink::Badge)
        return stroke.rect;
    const QSizeF size = line.size();
    const qreal x = stroke.alignment & Qt::AlignHCenter ? (stroke.rect.width() - size.width()) / 2 : 0;
    const QPointF at(std::round((stroke.rect.x() + x) * ratio) / ratio,
                     std::round((stroke.rect.y() + (stroke.rect.height() - size.height()) / 2) * ratio) / ratio);
    const QSizeF pixels(std::ceil(size.width() * ratio) + 2 * kBleed, std::ceil(size.height() * ratio) + 2 * kBleed);
    return {at - QPointF(kBleed, kBleed) / ratio, pixels / ratio};
}

StrokeKey strokeKey(const IntervalRowFace::Ink &stroke, const QStaticText &line, qreal ratio)
{
    const bool badge = stroke.kind == IntervalRowFace::Ink::Badge;
    return {stroke.kind, ratio, stroke.font, stroke.color.rgba(), badge ? QString() : line.text(), badge ? stroke.rect.size() : QSizeF()};
}

// The picture of a text, symbol or badge at the window's pixel ratio.
QImage strokeImage(const IntervalRowFace::Ink &stroke, const QStaticText &line, const QRectF &place, qreal ratio)
{
    QImage image((place.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (stroke.kind == IntervalRowFace::Ink::Badge) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(stroke.color);
        painter.drawEllipse(QRectF(QPointF(), place.size()));
        return image;
    }
    painter.setPen(stroke.color);
    // A static text draws in the painter's font.
    painter.setFont(stroke.font);
    painter.drawStaticText(QPointF(kBleed, kBleed) / ratio, line);
    return image;
}

} // namespace

QSGNode *IntervalRowFace::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // Made again whole on every change: a row changes only when the athlete edits it.
    delete old;
    QQuickWindow *shownIn = window();
    if (!shownIn)
        return nullptr;
    const qreal ratio = shownIn->effectiveDevicePixelRatio();
    auto *root = new QSGNode;
    SharedStrokes &shared = sharedStrokes();
    QMutexLocker locked(&shared.lock);
    if (!shared.byWindow.contains(shownIn)) {
        connect(shownIn, &QQuickWindow::sceneGraphInvalidated, shownIn, [shownIn] {
            SharedStrokes &strokes = sharedStrokes();
            QMutexLocker locked(&strokes.lock);
            qDeleteAll(strokes.byWindow.take(shownIn));
        }, Qt::DirectConnection);
    }
    QHash<StrokeKey, QSGTexture *> &textures = shared.byWindow[shownIn];
    for (const Ink &stroke : ink()) {
        if (stroke.kind == Ink::Rule) {
            QSGRectangleNode *rule = shownIn->createRectangleNode();
            rule->setRect(stroke.rect);
            rule->setColor(stroke.color);
            root->appendChildNode(rule);
            continue;
        }
        const QStaticText line = stroke.kind == Ink::Badge ? QStaticText() : strokeLine(stroke);
        const QRectF place = strokePlace(stroke, line, ratio);
        StrokeKey key;
        QSGTexture *texture = nullptr;
        if (stroke.shared) {
            key = strokeKey(stroke, line, ratio);
            texture = textures.value(key);
        }
        if (!texture) {
            texture = shownIn->createTextureFromImage(strokeImage(stroke, line, place, ratio));
            if (stroke.shared)
                textures.insert(key, texture);
        }
        QSGImageNode *picture = shownIn->createImageNode();
        picture->setTexture(texture);
        picture->setOwnsTexture(!stroke.shared);
        picture->setRect(place);
        if (stroke.clip.isEmpty()) {
            root->appendChildNode(picture);
        } else {
            auto *clip = new QSGClipNode;
            clip->setIsRectangular(true);
            clip->setClipRect(stroke.clip);
            clip->appendChildNode(picture);
            root->appendChildNode(clip);
        }
    }
    return root;
}

} // namespace movara
