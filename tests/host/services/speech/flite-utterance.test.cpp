// One real utterance of the flite voice through the service, captured from a null audio sink into a buffer.
// Runs under with-null-sink.sh, which gives the process a sound server of its own.
#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/speech/qt-speech-engine.h"
#include "host/services/speech/text-to-speech.service.h"
#include "null-sink-capture.h"
#include "sdk/text-to-speech.client.h"
#include "support/event-loop.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::NullSinkCapture;
using movara::test_support::settled;
using movara::test_support::waitUntil;

namespace {

TEST(FliteUtterance, IsRenderedAsAudibleSpeech)
{
    NullSinkCapture capture;
    ASSERT_TRUE(capture.start()) << "run through with-null-sink.sh";

    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    auto service = host::TextToSpeechService::create(hub.hostMessenger(),
                                                     [] { return std::make_unique<host::QtSpeechEngine>("flite"); });
    TextToSpeechClient client{appMessenger};
    std::vector<SpeechEvent> events;
    auto listening = client.onEvent([&](const SpeechEvent &event) { events.push_back(event); });
    movara::test_support::drainEvents();

    EXPECT_TRUE(settled(client.setLanguage("en_US")));
    settled(client.speak("Three, two, one, go"));
    ASSERT_TRUE(waitUntil([&] { return !events.empty() && events.back().kind != SpeechEvent::Kind::start; }, 20000));
    ASSERT_EQ(events.front().kind, SpeechEvent::Kind::start) << events.front().message;
    ASSERT_EQ(events.back().kind, SpeechEvent::Kind::completion) << events.back().message;

    const QByteArray pcm = capture.stop();
    // Silence captures nothing louder than the threshold; a spoken phrase gives tenths of a second of it.
    EXPECT_GT(NullSinkCapture::voicedSamples(pcm), NullSinkCapture::kSampleRate / 20) << pcm.size() << " bytes captured";
}

} // namespace
