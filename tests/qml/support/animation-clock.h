#pragma once

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace movara::test_support {

/// The clock of every animation and QML Timer in the view tests. It follows real time until a test freezes
/// it; from then on time moves only when the test advances it, frame by frame, so that a test of a long or
/// endless animation checks each moment at once instead of waiting for it. A frozen clock thaws for the
/// next test file.
class AnimationClock : public QAnimationDriver {
    Q_OBJECT
public:
    /// The length of one frame, the step that advance() moves time by.
    static constexpr int kFrameMs = 16;

    explicit AnimationClock(QObject *parent = nullptr);

    qint64 elapsed() const override;

    /// Stops time where it is; animations keep their current values until advance().
    Q_INVOKABLE void freeze();
    /// Freezes time if it runs, then moves it on by ms, one frame at a time.
    Q_INVOKABLE void advanceBy(int ms);
    /// Lets time follow real time again from where it stands.
    Q_INVOKABLE void thaw();

protected:
    void start() override;
    void stop() override;

private:
    QElapsedTimer m_real;
    QTimer m_frames;
    qint64 m_offsetMs = 0; ///< what elapsed() adds to real time while the clock runs
    qint64 m_frozenMs = 0; ///< elapsed() while the clock is frozen
    bool m_frozen = false;
};

} // namespace movara::test_support
