#include "components/pages/workout-page/workout-exercise-items/tavik-painted.item.h"

#include "utils/logging.h"
#include "utils/preferences.interface.h"
#include "utils/when-done.h"

#include <QPainter>

namespace movara {

TavikPaintedItem::TavikPaintedItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    connect(this, &TavikPaintedItem::colorsChanged, this, [this] { update(); });
}

void TavikPaintedItem::setSource(BaseExercisePlayerTavikPageViewModel *source)
{
    if (source == m_source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    sourceSet();
    emit sourceChanged();
    update();
}

TavikChartColors TavikPaintedItem::colors() const
{
    return {m_accent, m_accentLight, m_secondaryAccent, m_text, m_textAlpha, m_foreground};
}

void TavikRepBarChartItem::frame(qint64 nowMs)
{
    if (!m_source)
        return;
    m_progress.tick(m_source->repFrame(nowMs));
    update();
}

TavikBarChartLayout TavikRepBarChartItem::currentLayout() const
{
    if (!m_source)
        return {};
    return tavikBarChartLayout(m_source->repStatistics(), m_progress.currentRepMs(), m_progress.currentUpMs(),
                               m_progress.showsCurrentRep(), width(), height());
}

void TavikRepBarChartItem::paint(QPainter *painter)
{
    paintTavikBars(*painter, currentLayout(), size(), colors());
}

void TavikDistanceChartItem::sourceSet()
{
    if (m_source)
        connect(m_source, &BaseExercisePlayerTavikPageViewModel::changed, this, [this] { update(); });
}

void TavikDistanceChartItem::paint(QPainter *painter)
{
    if (!m_source)
        return;
    if (const auto chart = tavikDistanceChart(m_source->distanceSamples(), m_source->frequency()))
        paintTavikDistanceChart(*painter, *chart, size(), colors());
}

void TavikCoinGameItem::sourceSet()
{
    if (!m_source)
        return;
    connect(m_source, &BaseExercisePlayerTavikPageViewModel::changed, this, &TavikCoinGameItem::followDistance);
    loadSettings();
}

void TavikCoinGameItem::loadSettings()
{
    IPreferences *preferences = m_source ? m_source->preferences() : nullptr;
    if (!preferences || m_settingsLoaded)
        return;
    m_settingsLoaded = true;
    whenDone(
        this, preferences->getAll(),
        [this](const PreferenceMap &stored) {
            m_game.applyStoredSettings(stored);
            emit settingsChanged();
        },
        [](const std::exception &error) {
            log().warning(std::string("Error loading tavik coin game settings: ") + error.what());
        });
}

void TavikCoinGameItem::followDistance()
{
    if (!m_source)
        return;
    const int before = m_game.score();
    m_ballY = m_game.playerY(m_source->normalizedDistance(), height());
    m_game.checkCollisions(width(), height(), TavikCoinGame::kBallAt * width(), m_ballY);
    if (m_game.score() != before)
        emit scoreChanged();
    update();
}

void TavikCoinGameItem::frame(double nowSeconds)
{
    if (!m_source)
        return;
    const int before = m_game.score();
    m_game.tick(nowSeconds, m_source->isExercising());
    if (m_game.score() != before)
        emit scoreChanged();
    followDistance();
}

QString TavikCoinGameItem::applySettings(const QString &maxDistance, const QString &waveSpeed)
{
    const TavikCoinGameSettingsResult result = applyTavikCoinGameSettings(m_game, maxDistance, waveSpeed);
    emit settingsChanged();
    IPreferences *preferences = m_source ? m_source->preferences() : nullptr;
    const bool refused = !result.message.isEmpty();
    if (!preferences) {
        emit settingsSaved(refused);
        return result.message;
    }
    const double distance = m_game.maxDistance();
    const double speed = m_game.waveSpeed();
    auto failed = [this, refused](const std::exception &error) {
        log().warning(std::string("Error saving tavik coin game settings: ") + error.what());
        emit settingsSaved(refused);
    };
    whenDone(
        this, preferences->set(TavikCoinGame::kMaxDistanceKey, distance),
        [this, preferences, speed, failed, refused] {
            whenDone(this, preferences->set(TavikCoinGame::kWaveSpeedKey, speed),
                     [this, refused] { emit settingsSaved(refused); }, failed);
        },
        failed);
    return result.message;
}

void TavikCoinGameItem::paint(QPainter *painter)
{
    paintTavikCoinGame(*painter, m_game, size(), m_ballY, colors());
}

} // namespace movara
