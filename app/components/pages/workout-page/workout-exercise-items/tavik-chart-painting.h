#pragma once

#include "components/pages/workout-page/workout-exercise-items/tavik-coin-game.game.h"
#include "components/pages/workout-page/workout-exercise-items/tavik-distance-chart.geometry.h"
#include "components/pages/workout-page/workout-exercise-items/tavik-rep-bar-chart.geometry.h"

#include <QColor>
#include <QSizeF>

class QPainter;

namespace movara {

/// The theme's colours the sensor views paint with.
struct TavikChartColors {
    QColor accent;
    QColor accentLight;
    QColor secondaryAccent;
    QColor text;
    QColor textAlpha;
    QColor foreground;
};

void paintTavikBars(QPainter &painter, const TavikBarChartLayout &layout, QSizeF size, const TavikChartColors &colors);
void paintTavikDistanceChart(QPainter &painter, const TavikDistanceChart &chart, QSizeF size,
                             const TavikChartColors &colors);
void paintTavikCoinGame(QPainter &painter, const TavikCoinGame &game, QSizeF size, double ballY,
                        const TavikChartColors &colors);

} // namespace movara
