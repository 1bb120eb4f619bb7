#pragma once

#include "components/shared/interactive-anatomy-view/anatomy-figures.h"

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>

namespace movara::anatomy {

/// The figure row of a muscle map W wide: each figure sized from x = W / 2 - 16 and painted in a slot
/// (W - 16) / 2 wide, the slots 16 apart; the row is as high as the taller figure. No figures when x is 0
/// or less.
struct FigureRowLayout {
    bool hasFigures = false;
    double figureWidth = 0;
    double slotWidth = 0;
    QSizeF front{0, 0};
    QSizeF back{0, 0};
    double height = 0;
};
FigureRowLayout figureRowLayout(double availableWidth, bool female);

/// The trained / stretched filter row: at most 450 wide, three buttons sharing the width inside 16 of padding.
struct FilterRowLayout {
    double width = 0;
    double buttonWidth = 0;
};
FilterRowLayout filterRowLayout(double availableWidth);

/// The signed-in user's body is female when their gender is present and not 0.
bool isFemale(std::optional<int64_t> gender);

/// Sizes of the interactive muscle map for the width it is given and the signed-in user's body, which it
/// reads again whenever the user's document changes.
class InteractiveAnatomyLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY changed)
    Q_PROPERTY(bool female READ female NOTIFY changed)
    Q_PROPERTY(bool hasFigures READ hasFigures NOTIFY changed)
    Q_PROPERTY(movara::anatomy::AnatomyFigure::Value frontFigure READ frontFigure NOTIFY changed)
    Q_PROPERTY(movara::anatomy::AnatomyFigure::Value backFigure READ backFigure NOTIFY changed)
    Q_PROPERTY(double slotWidth READ slotWidth NOTIFY changed)
    Q_PROPERTY(double frontHeight READ frontHeight NOTIFY changed)
    Q_PROPERTY(double backHeight READ backHeight NOTIFY changed)
    Q_PROPERTY(double rowHeight READ rowHeight NOTIFY changed)
    Q_PROPERTY(double filterRowWidth READ filterRowWidth NOTIFY changed)
    Q_PROPERTY(double filterButtonWidth READ filterButtonWidth NOTIFY changed)
public:
    explicit InteractiveAnatomyLayout(QObject *parent = nullptr);

    double availableWidth() const { return m_availableWidth; }
    void setAvailableWidth(double width);
    bool female() const { return m_female; }
    bool hasFigures() const { return m_row.hasFigures; }
    AnatomyFigure::Value frontFigure() const { return anatomy::frontFigure(m_female); }
    AnatomyFigure::Value backFigure() const { return anatomy::backFigure(m_female); }
    double slotWidth() const { return m_row.slotWidth; }
    double frontHeight() const { return m_row.front.height(); }
    double backHeight() const { return m_row.back.height(); }
    double rowHeight() const { return m_row.height; }
    double filterRowWidth() const { return m_filter.width; }
    double filterButtonWidth() const { return m_filter.buttonWidth; }

signals:
    void changed();

private:
    void refresh();

    double m_availableWidth = 0;
    bool m_female = false;
    FigureRowLayout m_row;
    FilterRowLayout m_filter;
};

} // namespace movara::anatomy
