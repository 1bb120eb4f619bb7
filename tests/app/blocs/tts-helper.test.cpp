// The voice of the workout cues over a fake engine.
#include "blocs/tts-helper.h"
#include "support/event-loop.h"
#include "utils/logging.h"

#include <gtest/gtest.h>

#include <QPromise>

#include <algorithm>
#include <stdexcept>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

class FakeTextToSpeech : public ITextToSpeech {
public:
    std::vector<std::string> languages;
    std::vector<std::shared_ptr<QPromise<bool>>> languageAnswers;
    std::vector<std::string> spoken;
    std::vector<double> volumes;
    std::function<void(const SpeechEvent &)> handler;

    QFuture<bool> setLanguage(const std::string &language) override
    {
        languages.push_back(language);
        auto answer = std::make_shared<QPromise<bool>>();
        answer->start();
        languageAnswers.push_back(answer);
        return answer->future();
    }
    QFuture<void> setVolume(double volume) override
    {
        volumes.push_back(volume);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> speak(const std::string &text) override
    {
        spoken.push_back(text);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> stop() override { return QtFuture::makeReadyFuture(); }
    std::unique_ptr<ListenerRegistration> onEvent(std::function<void(const SpeechEvent &)> h) override
    {
        handler = std::move(h);
        struct None : ListenerRegistration {
            void cancel() override {}
        };
        return std::make_unique<None>();
    }

    void answerLanguage(bool spokenLanguage)
    {
        languageAnswers.back()->addResult(spokenLanguage);
        languageAnswers.back()->finish();
        drainEvents();
    }
    void failLanguage()
    {
        languageAnswers.back()->setException(std::make_exception_ptr(std::runtime_error("no engine")));
        languageAnswers.back()->finish();
        drainEvents();
    }
    void report(SpeechEvent::Kind kind, std::string message = {})
    {
        handler(SpeechEvent{kind, std::move(message)});
        drainEvents();
    }
};

class TtsHelperTest : public ::testing::Test {
protected:
    bool wasLogged(const std::string &message) const
    {
        return std::find(logged.begin(), logged.end(), message) != logged.end();
    }

    FakeTextToSpeech engine;
    std::string locale = "en_US";
    std::vector<std::string> logged;
    Logger::Subscription m_listening = [this] {
        Logger::setRootLevel(LogLevel::all);
        return Logger::listen([this](const LogRecord &record) { logged.push_back(record.message); });
    }();
    TtsHelper tts{TtsHelper::Services{.engine = &engine, .currentLocale = [this] { return locale; }}};
};

TEST_F(TtsHelperTest, SkipsACueAskedForWhileTheLanguageIsBeingSetAndSpeaksTheNextOne)
{
    ASSERT_EQ(engine.languages, std::vector<std::string>{"en_US"});
    EXPECT_TRUE(tts.isInitializing());
    EXPECT_TRUE(wasLogged("Setting language to en_US"));

    QFuture<void> early = tts.speakReplace("Get ready");
    EXPECT_TRUE(early.isFinished()) << "nobody waits on a skipped cue";
    EXPECT_TRUE(wasLogged("TTS is still initializing, skipping speak"));

    engine.answerLanguage(true);
    EXPECT_TRUE(tts.isInitialized());
    EXPECT_TRUE(engine.spoken.empty()) << "the skipped cue is not spoken late";
    QFuture<void> go = tts.speakReplace("Go");
    drainEvents();
    EXPECT_EQ(engine.spoken, std::vector<std::string>{"Go"});
    engine.report(SpeechEvent::Kind::start);
    EXPECT_FALSE(go.isFinished());
    engine.report(SpeechEvent::Kind::completion);
    EXPECT_TRUE(go.isFinished());
}

TEST_F(TtsHelperTest, EachUtteranceEndsWithItsOwnEvent)
{
    engine.answerLanguage(true);
    QFuture<void> rest = tts.speakReplace("Rest");
    QFuture<void> go = tts.speakReplace("Go");
    drainEvents();
    engine.report(SpeechEvent::Kind::cancel);
    EXPECT_TRUE(rest.isFinished());
    EXPECT_FALSE(go.isFinished()) << "the cut-short cue's end must not end the one that replaced it";
    engine.report(SpeechEvent::Kind::error, "No audio device available");
    EXPECT_TRUE(go.isFinished());
    EXPECT_TRUE(wasLogged("TTS Error: No audio device available"));
    EXPECT_EQ(engine.spoken, (std::vector<std::string>{"Rest", "Go"}));
}

TEST_F(TtsHelperTest, StaysSilentWhenTheLanguageCannotBeSet)
{
    engine.failLanguage();
    EXPECT_FALSE(tts.isInitialized());
    EXPECT_FALSE(tts.isInitializing());
    for (const char *cue : {"Go", "Rest"})
        EXPECT_TRUE(tts.speakReplace(cue).isFinished()) << cue;
    drainEvents();
    EXPECT_TRUE(engine.spoken.empty());
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "TTS not initialized, skipping speak"), 2);
    EXPECT_EQ(engine.languages, std::vector<std::string>{"en_US"}) << "a failed set-up is not tried again";
}

TEST_F(TtsHelperTest, KeepsItsFirstLanguageAfterTheAppLanguageChangesAndSetsTheVolume)
{
    engine.answerLanguage(false);
    EXPECT_TRUE(tts.isInitialized()) << "without a voice of its own the default voice speaks";
    locale = "de";
    (void)tts.speakReplace("Go");
    drainEvents();
    EXPECT_EQ(engine.languages, std::vector<std::string>{"en_US"}) << "the voice keeps its language until a restart";
    EXPECT_EQ(engine.spoken, std::vector<std::string>{"Go"});
    tts.setVolume(0.4);
    EXPECT_EQ(engine.volumes, std::vector<double>{0.4});

    // The next start takes the language the App has then.
    TtsHelper restarted{TtsHelper::Services{.engine = &engine, .currentLocale = [this] { return locale; }}};
    EXPECT_EQ(engine.languages.back(), "de");
}

TEST_F(TtsHelperTest, SpeaksWithTheEnglishVoiceWhereTheLanguageHasNone)
{
    TtsHelper french{TtsHelper::Services{.engine = &engine, .currentLocale = [] { return std::string("fr_CA"); }}};
    EXPECT_TRUE(french.speakReplace("Repos").isFinished()) << "skipped while the voice is set up";
    engine.answerLanguage(false); // "fr_CA"
    ASSERT_EQ(engine.languages.back(), "en");
    EXPECT_TRUE(french.isInitializing()) << "still setting up until the English voice answers";
    engine.answerLanguage(true); // "en"
    EXPECT_TRUE(french.isInitialized());
    EXPECT_TRUE(wasLogged("TTS has no voice for fr; the cues are spoken by the English voice"));
    (void)french.speakReplace("Repos pour 2 minutes");
    drainEvents();
    EXPECT_EQ(engine.spoken, std::vector<std::string>{"Repos pour 2 minutes"});
}

} // namespace
