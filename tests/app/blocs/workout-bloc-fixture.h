#pragma once

#include "players/player-services.h"
#include "utils/app-settings.h"
#include "utils/async-timer.h"

#include "support/player-fakes.h"
#include "support/virtual-tick-source.h"

#include <memory>

namespace movara::test_support {

/// Everything a workout player needs, as fakes on virtual time.
struct WorkoutBlocPlayerKit {
    explicit WorkoutBlocPlayerKit(AppSettings &settings) : services{timer, settings, audio, recorder, counters} {}
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    FutureTimer timer{std::make_unique<VirtualTickSource>(clock)};
    RecordingAudioCues audio;
    FakeSetRecorder recorder;
    FakeRepCounters counters;
    PlayerServices services;
};

} // namespace movara::test_support
