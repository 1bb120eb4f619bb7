#pragma once

#include "components/shared/interactive-anatomy-view/anatomy-figure-canvas.h"
#include "components/shared/interactive-anatomy-view/anatomy-view.state.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace movara::anatomy {

/// A figure of the interactive muscle map: tinted, labelled and outlined from the map's state, rebuilt on
/// every announcement of it; a press on a region hands the region's muscle group to the state's onSelect.
/// Without a state it shows nothing.
class AnatomyPainter : public AnatomyFigureCanvas {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(movara::anatomy::AnatomyViewState *anatomyState READ anatomyState WRITE setAnatomyState NOTIFY
                   anatomyStateChanged)
public:
    explicit AnatomyPainter(QQuickItem *parent = nullptr);

    AnatomyViewState *anatomyState() const { return m_state; }
    void setAnatomyState(AnatomyViewState *state);

signals:
    void anatomyStateChanged();

protected:
    AnatomyFrame buildFrame(const QSizeF &size, const FrameStyle &style) const override;
    void regionTapped(int number, const std::optional<std::string> &muscleGroup) override;

private:
    QPointer<AnatomyViewState> m_state;
    QMetaObject::Connection m_stateConnection;
};

/// The region as the map's state shows it: the group's volumes under the filter and whether it is selected.
RegionReading readRegion(const AnatomyViewState &state, const std::string &muscleGroup);

} // namespace movara::anatomy
