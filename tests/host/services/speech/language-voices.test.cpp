// The installed engines speak each language of the App with a voice of that language: English with flite,
// German and French through speech-dispatcher and espeak-ng, and a German cue is heard. Runs under
// with-null-sink.sh, whose sound server speech-dispatcher plays into.
#include "host/services/speech/qt-speech-engine.h"
#include "null-sink-capture.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <QTextToSpeech>

using namespace movara;
using movara::test_support::NullSinkCapture;
using movara::test_support::waitUntil;

// Named, not anonymous: the tests are compiled in batches of several files.
namespace language_voices_tests {

bool hasSpeechDispatcher()
{
    return QTextToSpeech::availableEngines().contains("speechd");
}

TEST(LanguageVoices, EachLanguageOfTheAppGetsAVoiceOfItsOwn)
{
    if (!hasSpeechDispatcher())
        GTEST_SKIP() << "speech-dispatcher's Qt plugin is not installed (scripts/install-deps installs it)";
    host::QtSpeechEngine engine;
    struct Expected {
        const char *language;
        const char *engine;
        QLocale::Language spoken;
    };
    for (const Expected &expected : {Expected{"de", "speechd", QLocale::German}, Expected{"fr_CA", "speechd", QLocale::French},
                                     Expected{"en_US", "flite", QLocale::English}, Expected{"de_DE", "speechd", QLocale::German}}) {
        ASSERT_TRUE(engine.setLanguage(QLocale(expected.language))) << expected.language;
        EXPECT_EQ(engine.currentEngine(), expected.engine) << expected.language;
        EXPECT_EQ(engine.currentLocale().language(), expected.spoken) << expected.language;
        EXPECT_FALSE(engine.currentVoiceName().isEmpty()) << expected.language;
    }
    EXPECT_FALSE(engine.setLanguage(QLocale(QLocale::Zulu))) << "no voice of the language: the App falls back";
}

TEST(LanguageVoices, AGermanCueIsSpokenAloud)
{
    if (!hasSpeechDispatcher())
        GTEST_SKIP() << "speech-dispatcher's Qt plugin is not installed (scripts/install-deps installs it)";
    NullSinkCapture capture;
    ASSERT_TRUE(capture.start()) << "run through with-null-sink.sh";
    host::QtSpeechEngine engine;
    bool ended = false;
    std::string failure;
    engine.setEvents({.completed = [&] { ended = true; },
                      .failed = [&](const std::string &message) { failure = message; ended = true; }});
    ASSERT_TRUE(engine.setLanguage(QLocale("de")));
    engine.say(QString::fromUtf8("Nächste Übung: Kniebeugen"));
    ASSERT_TRUE(waitUntil([&] { return ended; }, 30000));
    EXPECT_EQ(failure, "");
    const QByteArray pcm = capture.stop();
    EXPECT_GT(NullSinkCapture::voicedSamples(pcm), NullSinkCapture::kSampleRate / 20) << pcm.size() << " bytes captured";
}

} // namespace language_voices_tests
