#pragma once

#include "components/pages/ability-config-page/value-pill-texts.item.h"
#include "components/shared/lists/shared-picture.item.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQmlComponent>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace movara {

class AbilityPrescriptionConfigViewModel;

/// The value pills of an ability's prescription as one item: the rest between its -/+ steps in a rounded
/// group, then the rep range, the goal and the intensity, flowing over lines as wide as the item, painted as
/// one picture that cards of the same prescription share. A tap, Space or Return on a pill opens its dialog
/// and on a step steps the rest. A card of a list shows one in every section, and a group of a frame, three
/// buttons and four pills with their texts cost the opening more than their picture; a step's tool button
/// (its ripple and focus look) is made only once the step is pointed at or reached by the keys, over the
/// pixels its symbol was painted on. Tab walks the pills and steps in turn, and a screen reader is given an
/// item for each of them, named as their labels and values, only once one reads.
class PrescriptionPills : public movara::SharedPictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/pages/ability-config-page/ability-prescription-config.view-model.h")
    Q_PROPERTY(movara::AbilityPrescriptionConfigViewModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString restLabel READ restLabel WRITE setRestLabel NOTIFY textsChanged)
    Q_PROPERTY(QString repRangeLabel READ repRangeLabel WRITE setRepRangeLabel NOTIFY textsChanged)
    Q_PROPERTY(QString intensityLabel READ intensityLabel WRITE setIntensityLabel NOTIFY textsChanged)
    Q_PROPERTY(QFont valueFont READ valueFont WRITE setValueFont NOTIFY looksChanged)
    Q_PROPERTY(QColor valueColor READ valueColor WRITE setValueColor NOTIFY looksChanged)
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY looksChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY looksChanged)
    Q_PROPERTY(QColor groundColor READ groundColor WRITE setGroundColor NOTIFY looksChanged)
    Q_PROPERTY(QColor symbolColor READ symbolColor WRITE setSymbolColor NOTIFY looksChanged)
    Q_PROPERTY(qreal symbolSize READ symbolSize WRITE setSymbolSize NOTIFY looksChanged)
    /// The side of a step, a tool button's touch target.
    Q_PROPERTY(qreal stepSize READ stepSize WRITE setStepSize NOTIFY looksChanged)
    /// The tool button of a step, made at its first use with `symbol` set to the step's symbol, `text` to
    /// the rest's label, the step's name as its object name, and enabled while the rest can be stepped;
    /// its `clicked` steps the rest.
    Q_PROPERTY(QQmlComponent *stepControl READ stepControl WRITE setStepControl NOTIFY stepControlChanged)
    /// The name of the pill or step that the keys are on ("restDown", "restPill", "restUp", "repRangePill",
    /// "goalPill", "intensityPill"), empty while the item has no focus.
    Q_PROPERTY(QString focusedPart READ focusedPart NOTIFY focusedPartChanged)
    /// The texts the pills show now, as painted.
    Q_PROPERTY(QString restText READ restText NOTIFY textsChanged)
    Q_PROPERTY(QString repRangeText READ repRangeText NOTIFY textsChanged)
public:
    /// The pills and steps in the order they stand and Tab walks them.
    enum Part { RestDown, RestPill, RestUp, RepRangePill, GoalPill, IntensityPill, PartCount };

    explicit PrescriptionPills(QQuickItem *parent = nullptr);
    ~PrescriptionPills() override;

    AbilityPrescriptionConfigViewModel *model() const { return m_model; }
    void setModel(AbilityPrescriptionConfigViewModel *model);
    QString restLabel() const { return m_restLabel; }
    void setRestLabel(const QString &label);
    QString repRangeLabel() const { return m_repRangeLabel; }
    void setRepRangeLabel(const QString &label);
    QString intensityLabel() const { return m_intensityLabel; }
    void setIntensityLabel(const QString &label);
    QFont valueFont() const { return m_valueFont; }
    void setValueFont(const QFont &font);
    QColor valueColor() const { return m_valueColor; }
    void setValueColor(const QColor &color);
    QFont labelFont() const { return m_labelFont; }
    void setLabelFont(const QFont &font);
    QColor labelColor() const { return m_labelColor; }
    void setLabelColor(const QColor &color);
    QColor groundColor() const { return m_groundColor; }
    void setGroundColor(const QColor &color);
    QColor symbolColor() const { return m_symbolColor; }
    void setSymbolColor(const QColor &color);
    qreal symbolSize() const { return m_symbolSize; }
    void setSymbolSize(qreal size);
    qreal stepSize() const { return m_stepSize; }
    void setStepSize(qreal size);
    QQmlComponent *stepControl() const { return m_stepControl; }
    void setStepControl(QQmlComponent *control);
    QString focusedPart() const;
    QString restText() const { return m_shown[RestPill].value; }
    QString repRangeText() const { return m_shown[RepRangePill].value; }

    /// Where the pill or step of that name stands in the item; empty when it is hidden or unknown.
    Q_INVOKABLE QRectF partRect(const QString &name) const;
    /// The step's tool button of that name, or null while it is not made.
    Q_INVOKABLE QQuickItem *madeStep(const QString &name) const;

signals:
    void modelChanged();
    void textsChanged();
    void looksChanged();
    void stepControlChanged();
    void focusedPartChanged();

protected:
    QString lookKey() const override;
    void paintLook(QPainter &painter, const QSizeF &size) const override;
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void stepDown();
    void stepUp();
    /// A screen reader pressed the item that describes a part.
    void describedPressed();

private:
    /// What a pill shows; a step shows only its symbol.
    struct Shown {
        QString value;
        QString label;
        bool visible = true;
        ValuePillTexts::Lines lines;
    };

    static bool isStep(int part) { return part == RestDown || part == RestUp; }
    /// Reads the model's texts and lays the pills out again when they changed.
    void readModel();
    void setLabel(QString &member, const QString &label);
    template <typename T>
    void setLook(T &member, const T &value);
    /// Measures the pills' texts and places the pills as a flow of that width places them.
    void layOut();
    bool canTake(int part) const;
    int partAt(const QPointF &point) const;
    /// The next part the keys reach from `part` in that direction, -1 past the last one.
    int nextPart(int part, bool forward) const;
    void act(int part);
    void setFocusPart(int part);
    /// The step's tool button, made now if it was not yet.
    QQuickItem *makeStep(int part);
    /// Gives the made steps' buttons the rest's name and whether the rest can be stepped.
    void updateSteps();
    void handFocusToStep();
    void screenReaderStarted();
    void updateScreenReader();
    void paintSymbol(QPainter &painter, int part) const;

    QPointer<AbilityPrescriptionConfigViewModel> m_model;
    QString m_restLabel;
    QString m_repRangeLabel;
    QString m_intensityLabel;
    QFont m_valueFont;
    QColor m_valueColor = Qt::black;
    QFont m_labelFont;
    QColor m_labelColor = Qt::black;
    QColor m_groundColor = Qt::lightGray;
    QColor m_symbolColor = Qt::black;
    QFont m_symbolFont;
    qreal m_symbolSize = 24;
    qreal m_stepSize = 48;
    QPointer<QQmlComponent> m_stepControl;
    bool m_canStepRest = false;
    std::array<Shown, PartCount> m_shown;
    std::array<QRectF, PartCount> m_rects;
    QRectF m_restGroup;
    std::array<QPointer<QQuickItem>, PartCount> m_steps;
    std::array<QPointer<QQuickItem>, PartCount> m_describers;
    int m_focusPart = -1;
    int m_pressed = -1;
    bool m_returningFocus = false;
    bool m_screenReaderActive = false;
};

} // namespace movara
