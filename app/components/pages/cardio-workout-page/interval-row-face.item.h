#pragma once

#include "components/pages/cardio-workout-page/interval-editor.list-model.h"
#include "components/pages/cardio-workout-page/interval-row.layout.h"
#include "components/shared/theme.singleton.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// Which part of an interval row a control is, as the row's face places it: `IntervalRowFace.part`.
class IntervalRowFacePart : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int part READ part WRITE setPart NOTIFY partChanged)
    /// The number fields' padding and underline, for the inputs made in their place.
    Q_PROPERTY(qreal fieldTop READ fieldTop CONSTANT)
    Q_PROPERTY(qreal fieldBottom READ fieldBottom CONSTANT)
    Q_PROPERTY(qreal underlineLift READ underlineLift CONSTANT)
public:
    using QObject::QObject;

    int part() const { return m_part; }
    void setPart(int part);
    static qreal fieldTop() { return IntervalRowLayout::kFieldTop; }
    static qreal fieldBottom() { return IntervalRowLayout::kFieldBottom; }
    static qreal underlineLift() { return IntervalRowLayout::kUnderlineLift; }

signals:
    void partChanged();

private:
    int m_part = 0;
};

/// The still face of one row of the interval editor, drawn in one item: its handle, number and action
/// symbols, the captions, the closed choices' labels and the values with their units and underlines. The
/// row's controls lie under it (its siblings that name their part) and are made only when the athlete
/// reaches for one; the face places them, hides those the row does not show, and leaves out the parts whose
/// controls were made, which then draw themselves.
/// A list makes rows far more often than the athlete edits one, and a Text item for each of these costs
/// more than the rest of the row together. Each stroke is a small picture, and those every row repeats
/// (captions, symbols, units, choices) are drawn once per window: a picture of the whole row would cost
/// more to fill and blend than its strokes.
class IntervalRowFace : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(movara::IntervalRowFacePart)
    Q_PROPERTY(movara::IntervalEditorModel *editor READ editor WRITE setEditor NOTIFY editorChanged)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(movara::Theme *theme READ theme WRITE setTheme NOTIFY themeChanged)
    /// Parts (flags) whose own controls were made.
    Q_PROPERTY(int liveParts READ liveParts WRITE setLiveParts NOTIFY livePartsChanged)
public:
    enum Part {
        Handle = 0x1,
        Number = 0x2,
        Duplicate = 0x4,
        Remove = 0x8,
        EndCaption = 0x10,
        EndChoice = 0x20,
        Minutes = 0x40,
        Seconds = 0x80,
        EndValue = 0x100,
        TargetCaption = 0x200,
        Warning = 0x400,
        TargetChoice = 0x800,
        TargetValue = 0x1000,
    };
    Q_ENUM(Part)

    /// One stroke of the face.
    struct Ink {
        enum Kind { Text, Symbol, Badge, Rule };
        Part part;
        Kind kind;
        QRectF rect;
        QString text;
        QFont font;
        QColor color;
        /// Where a text or symbol stands in its rect; always centred vertically.
        Qt::Alignment alignment = Qt::AlignLeft;
        /// A text cut short with an ellipsis where its rect ends.
        bool elide = false;
        /// A text drawn only inside this, when given.
        QRectF clip = {};
        /// Drawn alike in many rows (not a value or a number), so drawn once per window.
        bool shared = true;
    };

    explicit IntervalRowFace(QQuickItem *parent = nullptr);
    ~IntervalRowFace() override;

    static IntervalRowFacePart *qmlAttachedProperties(QObject *object);

    IntervalEditorModel *editor() const { return m_editor; }
    void setEditor(IntervalEditorModel *editor);
    int row() const { return m_row; }
    void setRow(int row);
    Theme *theme() const { return m_theme; }
    void setTheme(Theme *theme);
    int liveParts() const { return m_liveParts; }
    void setLiveParts(int parts);

    const IntervalRowLayout &layout() const { return m_layout; }
    /// Where the control of a part goes; empty for a part the row does not show.
    QRectF placeOf(Part part) const;

    /// What the face draws now, in drawing order.
    std::vector<Ink> ink() const;
    /// The texts (and symbol names) drawn for one part, in drawing order; none once its control was made.
    Q_INVOKABLE QStringList shownTexts(int part) const;


signals:
    void editorChanged();
    void rowChanged();
    void themeChanged();
    void livePartsChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    struct Content;
    Content content() const;
    void refresh();
    void placeControls();

    QPointer<IntervalEditorModel> m_editor;
    int m_row = -1;
    QPointer<Theme> m_theme;
    int m_liveParts = 0;
    IntervalRowLayout m_layout;
    QList<QPointer<QQuickItem>> m_controls;
    QList<QMetaObject::Connection> m_editorConnections;
    QMetaObject::Connection m_themeConnection;
};

} // namespace movara
