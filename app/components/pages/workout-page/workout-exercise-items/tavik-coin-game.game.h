#pragma once

#include "utils/preferences.interface.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace movara {

/// Where on the wave a coin sits; drawing and scoring treat all kinds alike.
enum class CoinType { valley, saddle, peak };

struct Coin {
    /// Position along the track, from the same origin as the scroll offset.
    double x = 0;
    /// Wave height, −1 at the low point and 1 at the high point.
    double y = 0;
    CoinType type = CoinType::valley;
    bool isCollected = false;
};

/// The coin game's rules: a wave track that scrolls while a set is performed, coins on its centre line, and
/// a ball whose height follows the measured distance. Screen coordinates: the ball stands at 0.2 × the
/// area's width; a wave height v lies at 0.5 × H − v × 0.35 × H.
class TavikCoinGame {
public:
    static constexpr const char *kMaxDistanceKey = "tavik_coin_game_max_distance";
    static constexpr const char *kWaveSpeedKey = "tavik_coin_game_wave_speed";
    static constexpr double kWaveLength = 400;
    static constexpr double kWaveAmplitude = 0.35;
    static constexpr double kPlayerRadius = 20;
    /// The glow drawn around the ball.
    static constexpr double kPlayerGlowRadius = 1.5 * kPlayerRadius;
    static constexpr double kCoinRadius = 8;
    static constexpr double kSpawnAhead = 2000;
    static constexpr double kKeepBehind = 500;
    static constexpr double kBallAt = 0.2;
    static constexpr double kStoredDefault = 100;

    /// The wave rises from −1 at phase 0 to 1 at 0.33, and falls back to −1 over the rest of the period.
    static double waveValue(double phase);
    /// The phase of a track position, in 0 .. 1.
    static double phaseOf(double trackPosition);
    /// A usable maximum distance: finite and above 0 (the ball's height divides by it).
    static bool isUsableMaxDistance(double value);
    static bool isUsableWaveSpeed(double value);

    /// One frame at the game clock (seconds): a new exercising phase restarts the game, and only while
    /// exercising the track moves and coins come and go.
    void tick(double nowSeconds, bool isExercising);
    /// Score 0, no coins, the track at its start.
    void reset(double nowSeconds);
    /// Coins for every pattern position beyond the furthest coin, up to 2000 px ahead.
    void spawnCoinsAhead();
    /// The ball's centre for a distance in mm: its glow's radius above the bottom at 0, as far below the top at
    /// the maximum. An area lower than the glowing ball keeps it in the middle.
    double playerY(double distance, double height) const;
    /// Collects the coins the ball touches; returns how many it collected now.
    int checkCollisions(double width, double height, double ballX, double ballY);

    /// The track's line as drawn: 200 points from 120 px left of the area to 120 px right of it.
    std::vector<QPointF> trackPath(double width, double height) const;
    /// Where a coin is drawn; none when it lies more than 100 px outside the area or was collected.
    std::optional<QPointF> coinOnScreen(const Coin &coin, double width, double height) const;

    /// The stored settings; an absent, unreadable or unusable value gives 100.
    void applyStoredSettings(const PreferenceMap &stored);
    bool setMaxDistance(double value);
    bool setWaveSpeed(double value);

    double maxDistance() const { return m_maxDistance; }
    double waveSpeed() const { return m_waveSpeed; }
    double scrollOffset() const { return m_scrollOffset; }
    int score() const { return m_score; }
    const std::vector<Coin> &coins() const { return m_coins; }
    bool wasExercising() const { return m_wasExercising; }

private:
    double m_waveSpeed = 100;
    /// Until the stored settings are read.
    double m_maxDistance = 400;
    double m_lastTime = 0;
    double m_scrollOffset = 0;
    std::vector<Coin> m_coins;
    int m_score = 0;
    bool m_wasExercising = false;
};

/// The settings dialog's two fields, applied: a field that does not hold a usable number keeps its value and
/// says why; the other is still applied.
struct TavikCoinGameSettingsResult {
    bool maxDistanceApplied = false;
    bool waveSpeedApplied = false;
    /// Empty when both were applied.
    QString message;
};
TavikCoinGameSettingsResult applyTavikCoinGameSettings(TavikCoinGame &game, const QString &maxDistance,
                                                       const QString &waveSpeed);

} // namespace movara
