// One real utterance of the flite voice through the service, captured from a null audio sink into a buffer.
// Runs under with-null-sink.sh, which gives the process a sound server of its own.
#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/speech/qt-speech-engine.h"
#include "host/services/speech/text-to-speech.service.h"
#include "sdk/text-to-speech.client.h"
#include "support/event-loop.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QtEndian>

using namespace movara;
using movara::test_support::settled;
using movara::test_support::waitUntil;

namespace {

constexpr int kSampleRate = 16000;

/// The samples of the buffer louder than near silence.
int voicedSamples(const QByteArray &pcm)
{
    int voiced = 0;
    for (qsizetype at = 0; at + 1 < pcm.size(); at += 2)
        if (std::abs(qFromLittleEndian<qint16>(pcm.constData() + at)) > 500)
            ++voiced;
    return voiced;
}

TEST(FliteUtterance, IsRenderedAsAudibleSpeech)
{
    const QByteArray sink = qgetenv("MOVARA_NULL_SINK");
    ASSERT_FALSE(sink.isEmpty()) << "run through with-null-sink.sh";

    QProcess capture;
    QByteArray pcm;
    QObject::connect(&capture, &QProcess::readyReadStandardOutput, [&] { pcm += capture.readAllStandardOutput(); });
    capture.start("parec", {"-d", QString::fromUtf8(sink) + ".monitor", "--raw", "--format=s16le",
                            "--rate=" + QString::number(kSampleRate), "--channels=1"});
    ASSERT_TRUE(capture.waitForStarted(5000));
    // The recorder connects to the sound server after it started; what plays before is not captured.
    waitUntil([] { return false; }, 500);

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

    // The sink plays in real time; what is still buffered reaches the monitor shortly after.
    waitUntil([] { return false; }, 1000);
    capture.terminate();
    capture.waitForFinished(3000);
    pcm += capture.readAllStandardOutput();
    // Silence captures nothing louder than the threshold; a spoken phrase gives tenths of a second of it.
    EXPECT_GT(voicedSamples(pcm), kSampleRate / 20) << pcm.size() << " bytes captured";
}

} // namespace
