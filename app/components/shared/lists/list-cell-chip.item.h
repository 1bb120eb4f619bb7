#pragma once

#include "components/shared/lists/rounded-box-face.item.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace movara {

class Theme;

/// The frame of one pill of a list cell, {"label", "color"}: the kit's outlined label in the chip's colour,
/// or the foreground's without one, on an opaque faint fill of it. It says the font and the shade its label
/// is drawn in on it, for whoever draws the label: a text inside it (ListCellChips), or the row's strip,
/// which draws the labels of all its pills and, as the frames are one painted picture for each look and
/// size, their frames too. A table shows a pill on every row, so it is one plain item without bindings.
class ListCellChip : public movara::RoundedBoxFace {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant chip READ chip WRITE setChip NOTIFY chipChanged)
    Q_PROPERTY(QFont labelFont READ labelFont NOTIFY looksChanged)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY looksChanged)
public:
    /// As QML makes it: it takes the engine's theme once complete.
    explicit ListCellChip(QQuickItem *parent = nullptr);
    /// As a strip makes it, outside of QML.
    explicit ListCellChip(Theme *theme, QQuickItem *parent = nullptr);

    QVariant chip() const { return m_chip; }
    void setChip(const QVariant &chip);
    QFont labelFont() const { return m_labelFont; }
    QColor labelColor() const { return m_labelColor; }

signals:
    void chipChanged();
    void looksChanged();

protected:
    void componentComplete() override;

private slots:
    void updateLooks();

private:
    void setTheme(Theme *theme);

    QPointer<Theme> m_theme;
    QVariant m_chip;
    QFont m_labelFont;
    QColor m_labelColor;
};

} // namespace movara
