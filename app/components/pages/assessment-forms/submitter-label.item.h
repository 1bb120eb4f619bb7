#pragma once

#include "components/shared/theme.singleton.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace movara::assessments {

class LetterBadge;

/// The compact submitter label of a results row, from the row's cell ("found", "letter", "name", "userId"):
/// the name alone while the user is unknown, else the letter disc before it, the two on one line centred on
/// the label at its top whole pixel; a found submitter's label takes a click for itself, an unknown one's is
/// left to the row. Every row of the table shows one, so the label makes its disc itself, gives the disc and
/// the name the theme's look itself (the name in the accent colour once the user is found, muted before),
/// places the two and takes the click itself, where a mouse area and a dozen bindings in each row did it
/// before.
class SubmitterLabel : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap cellData READ cellData WRITE setCellData NOTIFY cellDataChanged)
    Q_PROPERTY(bool found READ found NOTIFY cellDataChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY cellDataChanged)
    /// The disc, shown for a found submitter, with its letter.
    Q_PROPERTY(QQuickItem *avatar READ avatar CONSTANT)
    /// The name's text; given the name as its `text`, and the theme's `font` and `color`.
    Q_PROPERTY(QQuickItem *nameLabel READ nameLabel WRITE setNameLabel NOTIFY partsChanged)
    /// The space between the disc and the name.
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY partsChanged)
public:
    explicit SubmitterLabel(QQuickItem *parent = nullptr);

    QVariantMap cellData() const { return m_cellData; }
    void setCellData(const QVariantMap &cellData);
    bool found() const { return m_found; }
    QString userId() const;
    QQuickItem *avatar() const;
    QQuickItem *nameLabel() const { return m_nameLabel; }
    void setNameLabel(QQuickItem *label);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);

signals:
    void cellDataChanged();
    void partsChanged();
    /// A found submitter's label was clicked.
    void clicked();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private slots:
    /// The theme changed its look.
    void lookChanged();

private:
    /// Gives the name the colour of what the label shows.
    void colourName();
    /// Hands the parts their texts and places them; once the label is complete, and again whenever what
    /// they show or their heights change.
    void arrange();
    void place();

    QVariantMap m_cellData;
    bool m_found = false;
    bool m_pressed = false;
    LetterBadge *m_avatar = nullptr;
    QPointer<Theme> m_theme;
    QPointer<QQuickItem> m_nameLabel;
    qreal m_spacing = ThemeSpacing{}.xs;
};

} // namespace movara::assessments
