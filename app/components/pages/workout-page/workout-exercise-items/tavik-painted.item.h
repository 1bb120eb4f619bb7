#pragma once

#include "components/pages/workout-page/workout-exercise-items/base-exercise-player-tavik.page.h"
#include "components/pages/workout-page/workout-exercise-items/tavik-chart-painting.h"
#include "components/pages/workout-page/workout-exercise-items/tavik-rep-progress.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// What the sensor's painted views share: the page they read and the theme's colours.
class TavikPaintedItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(movara::BaseExercisePlayerTavikPageViewModel *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor accent MEMBER m_accent NOTIFY colorsChanged)
    Q_PROPERTY(QColor accentLight MEMBER m_accentLight NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondaryAccent MEMBER m_secondaryAccent NOTIFY colorsChanged)
    Q_PROPERTY(QColor textColor MEMBER m_text NOTIFY colorsChanged)
    Q_PROPERTY(QColor textAlpha MEMBER m_textAlpha NOTIFY colorsChanged)
    Q_PROPERTY(QColor foreground MEMBER m_foreground NOTIFY colorsChanged)
public:
    explicit TavikPaintedItem(QQuickItem *parent = nullptr);

    BaseExercisePlayerTavikPageViewModel *source() const { return m_source; }
    void setSource(BaseExercisePlayerTavikPageViewModel *source);

signals:
    void sourceChanged();
    void colorsChanged();

protected:
    TavikChartColors colors() const;
    virtual void sourceSet() {}

    QPointer<BaseExercisePlayerTavikPageViewModel> m_source;

private:
    QColor m_accent, m_accentLight, m_secondaryAccent, m_text, m_textAlpha, m_foreground;
};

/// The rep-timing bars, repainted on every frame with the repetition in progress growing.
class TavikRepBarChartItem : public TavikPaintedItem {
    Q_OBJECT
    QML_ELEMENT
public:
    using TavikPaintedItem::TavikPaintedItem;
    /// One displayed frame at the given time.
    Q_INVOKABLE void frame(qint64 nowMs);
    void paint(QPainter *painter) override;
    /// The bars as the next paint draws them.
    TavikBarChartLayout currentLayout() const;

private:
    TavikRepProgress m_progress;
};

/// The set's last ten seconds of distance, repainted with every sample.
class TavikDistanceChartItem : public TavikPaintedItem {
    Q_OBJECT
    QML_ELEMENT
public:
    using TavikPaintedItem::TavikPaintedItem;
    void paint(QPainter *painter) override;

protected:
    void sourceSet() override;
};

/// The coin game: its rules run on every frame; the ball follows the distance with every sample.
class TavikCoinGameItem : public TavikPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int score READ score NOTIFY scoreChanged)
    /// The two fields of the settings dialog, without decimals.
    Q_PROPERTY(QString maxDistanceText READ maxDistanceText NOTIFY settingsChanged)
    Q_PROPERTY(QString waveSpeedText READ waveSpeedText NOTIFY settingsChanged)
public:
    using TavikPaintedItem::TavikPaintedItem;
    /// One displayed frame at the game clock (seconds).
    Q_INVOKABLE void frame(double nowSeconds);
    /// "Apply": the usable fields take effect at once and both values are stored; returns why a field was
    /// refused, empty when none was.
    Q_INVOKABLE QString applySettings(const QString &maxDistance, const QString &waveSpeed);
    void paint(QPainter *painter) override;

    int score() const { return m_game.score(); }
    QString maxDistanceText() const { return QString::number(m_game.maxDistance(), 'f', 0); }
    QString waveSpeedText() const { return QString::number(m_game.waveSpeed(), 'f', 0); }
    const TavikCoinGame &game() const { return m_game; }
    /// Places the ball for the current distance and collects what it touches.
    void followDistance();

signals:
    void scoreChanged();
    void settingsChanged();
    /// Both settings were written (or failed to be, which is logged); `refused` when a field was refused,
    /// so that the dialog stays open with its message.
    void settingsSaved(bool refused);

protected:
    void sourceSet() override;

private:
    void loadSettings();

    TavikCoinGame m_game;
    double m_ballY = 0;
    bool m_settingsLoaded = false;
};

} // namespace movara
