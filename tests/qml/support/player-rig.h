#pragma once

#include "players/player-services.h"
#include "utils/app-settings.h"
#include "utils/async-timer.h"

#include "../../support/event-loop.h"
#include "../../support/fake-preferences.h"
#include "../../support/player-fakes.h"
#include "../../support/virtual-tick-source.h"

#include <memory>

namespace movara::test_support {

/// What a workout player of the view fixtures runs on: one timer on virtual time, settings over fake
/// preferences without the get-ready countdown, and fakes that record cues, recordings and counts.
struct PlayerRig {
    PlayerRig()
    {
        preferences.values["PLAY_GET_READY"] = false;
        waitFor(settings.loadPreferences());
    }

    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    FutureTimer timer{std::make_unique<VirtualTickSource>(clock)};
    FakePreferences preferences;
    AppSettings settings{preferences};
    RecordingAudioCues audio;
    FakeSetRecorder recorder;
    FakeRepCounters counters;
    PlayerServices services{timer, settings, audio, recorder, counters};
};

} // namespace movara::test_support
