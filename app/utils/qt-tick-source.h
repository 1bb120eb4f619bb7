#pragma once

#include "utils/tick-source.h"

#include <QTimer>

namespace movara {

/// Periodic ticks from a QTimer on the event loop.
class QtTickSource : public ITickSource {
public:
    QtTickSource();
    void start(int intervalMs, std::function<void()> onTick) override;
    void stop() override;
    bool isActive() const override;

private:
    QTimer m_timer;
    std::function<void()> m_onTick;
};

} // namespace movara
