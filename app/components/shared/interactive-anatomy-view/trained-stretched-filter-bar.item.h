#pragma once

#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"
#include "components/shared/interactive-anatomy-view/interactive-anatomy-layout.h"
#include "components/shared/theme.singleton.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace movara::anatomy {

/// The toggle of a muscle map between all, trained and stretched volumes, painted as one item: the pill
/// behind the three options, the chosen option's accent and the labels, and a tap on an option chooses its
/// filter. Nothing when the map has not both trained and stretched volumes. Maps are opened far more often
/// than their filter is touched, and three buttons each of a frame, a text and a tap handler cost more
/// than the picture.
class TrainedStretchedFilterBar : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // One signal per concern: a binding reading two properties of one signal is told twice of each change,
    // and a repeater's model bound to such two is then run again while it makes its items.
    Q_PROPERTY(movara::anatomy::AnatomyViewState *anatomyState READ anatomyState WRITE setAnatomyState NOTIFY
                   anatomyStateChanged REQUIRED)
    Q_PROPERTY(movara::Theme *theme READ theme WRITE setTheme NOTIFY themeChanged)
    /// The options' labels in filter order: all, trained, stretched.
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY labelsChanged)
    /// The width the row may take.
    Q_PROPERTY(double availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY layoutChanged)
    /// The state's volumes are fixed, so whether the bar is due follows the state alone.
    Q_PROPERTY(bool due READ isDue NOTIFY anatomyStateChanged)
    Q_PROPERTY(double buttonWidth READ buttonWidth NOTIFY layoutChanged)
    /// Where the first option starts.
    Q_PROPERTY(double padding READ padding NOTIFY layoutChanged)
public:
    explicit TrainedStretchedFilterBar(QQuickItem *parent = nullptr);

    AnatomyViewState *anatomyState() const { return m_state; }
    void setAnatomyState(AnatomyViewState *state);
    Theme *theme() const { return m_theme; }
    void setTheme(Theme *theme);
    QStringList labels() const { return m_labels; }
    void setLabels(const QStringList &labels);
    double availableWidth() const { return m_availableWidth; }
    void setAvailableWidth(double width);
    bool isDue() const { return m_state && m_state->hasTrainedAndStretchedVolumes(); }
    double buttonWidth() const { return m_layout.buttonWidth; }
    double padding() const { return (m_layout.width - 3 * m_layout.buttonWidth) / 2; }

    /// Chooses the filter of the option at that index (0 all, 1 trained, 2 stretched).
    Q_INVOKABLE void choose(int option);

    void paint(QPainter *painter) override;

signals:
    void anatomyStateChanged();
    void themeChanged();
    void labelsChanged();
    void layoutChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    /// The option under that point, -1 outside them.
    int optionAt(QPointF point) const;
    void refresh();

    QPointer<AnatomyViewState> m_state;
    QPointer<Theme> m_theme;
    QStringList m_labels;
    double m_availableWidth = 0;
    FilterRowLayout m_layout;
    int m_pressed = -1;
};

} // namespace movara::anatomy
