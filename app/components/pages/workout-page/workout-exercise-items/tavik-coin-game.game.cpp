#include "components/pages/workout-page/workout-exercise-items/tavik-coin-game.game.h"

#include "utils/logging.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace movara {

namespace {

constexpr double kRiseEnd = 0.33;
constexpr double kCoinSpacing = 10;
constexpr double kDrawMargin = 100;
constexpr double kTrackOverhang = 120;
constexpr int kTrackPoints = 200;

struct PatternRow {
    double phase;
    CoinType type;
};
constexpr PatternRow kPattern[] = {
    {0, CoinType::valley}, {0.17, CoinType::saddle}, {0.33, CoinType::peak}, {0.67, CoinType::saddle}};

std::optional<double> storedReal(const PreferenceMap &stored, const char *key)
{
    const auto it = stored.find(key);
    if (it == stored.end())
        return std::nullopt;
    if (const double *real = std::get_if<double>(&it->second))
        return *real;
    if (const int64_t *whole = std::get_if<int64_t>(&it->second))
        return static_cast<double>(*whole);
    return std::nullopt;
}

} // namespace

double TavikCoinGame::waveValue(double phase)
{
    constexpr double pi = std::numbers::pi;
    if (phase < kRiseEnd)
        return std::sin(phase / kRiseEnd * pi - pi / 2);
    return std::sin((phase - kRiseEnd) / (1 - kRiseEnd) * pi + pi / 2);
}

double TavikCoinGame::phaseOf(double trackPosition)
{
    const double phase = std::fmod(trackPosition / kWaveLength, 1.0);
    return phase < 0 ? phase + 1 : phase;
}

bool TavikCoinGame::isUsableMaxDistance(double value)
{
    return std::isfinite(value) && value > 0;
}

bool TavikCoinGame::isUsableWaveSpeed(double value)
{
    return std::isfinite(value);
}

void TavikCoinGame::tick(double nowSeconds, bool isExercising)
{
    const double dt = nowSeconds - m_lastTime;
    m_lastTime = nowSeconds;
    if (isExercising && !m_wasExercising)
        reset(nowSeconds);
    m_wasExercising = isExercising;
    if (!isExercising)
        return;
    // The clock runs on while the game stands still, so the first running frame moves by one frame's time.
    m_scrollOffset += m_waveSpeed * dt;
    spawnCoinsAhead();
    std::erase_if(m_coins, [this](const Coin &coin) { return coin.x - m_scrollOffset < -kKeepBehind; });
}

void TavikCoinGame::reset(double nowSeconds)
{
    m_score = 0;
    m_coins.clear();
    m_scrollOffset = 0;
    m_lastTime = nowSeconds;
    log().info("Tavik coin game: Reset for new exercise set");
}

void TavikCoinGame::spawnCoinsAhead()
{
    const double horizon = m_scrollOffset + kSpawnAhead;
    double lastX = m_scrollOffset;
    if (!m_coins.empty())
        lastX = std::max_element(m_coins.begin(), m_coins.end(), [](const Coin &a, const Coin &b) {
                    return a.x < b.x;
                })->x;
    const auto firstPeriod = static_cast<int64_t>(std::floor(lastX / kWaveLength));
    const auto lastPeriod = static_cast<int64_t>(std::ceil(horizon / kWaveLength));
    for (int64_t k = firstPeriod; k <= lastPeriod; ++k) {
        for (const PatternRow &row : kPattern) {
            const double x = row.phase * kWaveLength + static_cast<double>(k) * kWaveLength;
            if (!(lastX < x && x <= horizon))
                continue;
            const bool taken = std::any_of(m_coins.begin(), m_coins.end(),
                                           [x](const Coin &coin) { return std::abs(coin.x - x) < kCoinSpacing; });
            if (!taken)
                m_coins.push_back(Coin{x, waveValue(row.phase), row.type, false});
        }
    }
}

double TavikCoinGame::playerY(double distance, double height) const
{
    // The ball's centre travels between its glow's radius and the height less it, so that the ball is never
    // cut off at the top or at the bottom of the area.
    const double margin = kPlayerGlowRadius;
    if (height < 2 * margin)
        return height / 2;
    const double ratio = std::clamp(distance / m_maxDistance, 0.0, 1.0);
    return margin + (1 - ratio) * (height - 2 * margin);
}

int TavikCoinGame::checkCollisions(double width, double height, double ballX, double ballY)
{
    (void)width;
    int collected = 0;
    for (Coin &coin : m_coins) {
        if (coin.isCollected)
            continue;
        const double x = coin.x - m_scrollOffset + ballX;
        const double y = 0.5 * height - kWaveAmplitude * height * coin.y;
        if (std::hypot(x - ballX, y - ballY) < kPlayerRadius + kCoinRadius) {
            coin.isCollected = true;
            ++collected;
        }
    }
    m_score += collected;
    return collected;
}

std::vector<QPointF> TavikCoinGame::trackPath(double width, double height) const
{
    std::vector<QPointF> points;
    points.reserve(kTrackPoints);
    for (int i = 0; i < kTrackPoints; ++i) {
        const double x = static_cast<double>(i) / (kTrackPoints - 1) * (width + 2 * kTrackOverhang) - kTrackOverhang;
        const double value = waveValue(phaseOf(x - kBallAt * width + m_scrollOffset));
        points.emplace_back(x, 0.5 * height - value * kWaveAmplitude * height);
    }
    return points;
}

std::optional<QPointF> TavikCoinGame::coinOnScreen(const Coin &coin, double width, double height) const
{
    if (coin.isCollected)
        return std::nullopt;
    const double x = coin.x - m_scrollOffset + kBallAt * width;
    if (x < -kDrawMargin || x > width + kDrawMargin)
        return std::nullopt;
    return QPointF(x, 0.5 * height - coin.y * kWaveAmplitude * height);
}

void TavikCoinGame::applyStoredSettings(const PreferenceMap &stored)
{
    const std::optional<double> maxDistance = storedReal(stored, kMaxDistanceKey);
    const std::optional<double> waveSpeed = storedReal(stored, kWaveSpeedKey);
    m_maxDistance = maxDistance && isUsableMaxDistance(*maxDistance) ? *maxDistance : kStoredDefault;
    m_waveSpeed = waveSpeed && isUsableWaveSpeed(*waveSpeed) ? *waveSpeed : kStoredDefault;
}

bool TavikCoinGame::setMaxDistance(double value)
{
    if (!isUsableMaxDistance(value))
        return false;
    m_maxDistance = value;
    return true;
}

bool TavikCoinGame::setWaveSpeed(double value)
{
    if (!isUsableWaveSpeed(value))
        return false;
    m_waveSpeed = value;
    return true;
}

TavikCoinGameSettingsResult applyTavikCoinGameSettings(TavikCoinGame &game, const QString &maxDistance,
                                                       const QString &waveSpeed)
{
    TavikCoinGameSettingsResult result;
    bool ok = false;
    const double distance = maxDistance.trimmed().toDouble(&ok);
    result.maxDistanceApplied = ok && game.setMaxDistance(distance);
    const double speed = waveSpeed.trimmed().toDouble(&ok);
    result.waveSpeedApplied = ok && game.setWaveSpeed(speed);
    // Fixed English texts, as the rest of the game's dialog beyond its tree keys.
    QStringList reasons;
    if (!result.maxDistanceApplied)
        reasons.append(QStringLiteral("Max Distance must be a number greater than 0"));
    if (!result.waveSpeedApplied)
        reasons.append(QStringLiteral("Wave Speed must be a number"));
    result.message = reasons.join(u'\n');
    return result;
}

} // namespace movara
