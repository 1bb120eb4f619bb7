#include "animation-clock.h"

#include <QAbstractAnimation>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QTimerEvent>

namespace movara::test_support {
namespace {

/// Qt's animation timer asks its driver how long the animations have run; this driver answers with the
/// wall clock's time scaled, and ticks as often as Qt's own default driver does.
class ScaledAnimationDriver final : public QAnimationDriver {
public:
    explicit ScaledAnimationDriver(int speed) : m_speed(speed) {}

    qint64 elapsed() const override { return m_sinceStart.isValid() ? m_sinceStart.elapsed() * m_speed : 0; }
    std::uint64_t ticks() const { return m_advanced; }

protected:
    void start() override
    {
        m_sinceStart.start();
        m_ticks.start(kTickMs, Qt::PreciseTimer, this);
        QAnimationDriver::start();
    }

    void stop() override
    {
        m_ticks.stop();
        m_sinceStart.invalidate();
        QAnimationDriver::stop();
    }

    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() == m_ticks.timerId()) {
            advance();
            ++m_advanced;
        } else
            QAnimationDriver::timerEvent(event);
    }

private:
    static constexpr int kTickMs = 16;
    const int m_speed;
    QElapsedTimer m_sinceStart;
    QBasicTimer m_ticks;
    std::uint64_t m_advanced = 0;
};

/// The process's one faster driver, once installed.
ScaledAnimationDriver *installedDriver = nullptr;

} // namespace

void runAnimationsFaster(int speed)
{
    // The animation timer keeps one driver per thread for good; a second walk in the process keeps it.
    if (installedDriver || speed <= 1)
        return;
    installedDriver = new ScaledAnimationDriver(speed);
    installedDriver->install();
}

std::uint64_t animationTicks()
{
    return installedDriver ? installedDriver->ticks() : 0;
}

bool animationsRunning()
{
    return installedDriver && installedDriver->isRunning();
}

} // namespace movara::test_support
