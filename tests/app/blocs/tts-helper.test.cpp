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

TEST_F(TtsHelperTest, SpeaksTheCueAskedForWhileTheLanguageIsBeingSet)
{
    ASSERT_EQ(engine.languages, std::vector<std::string>{"en_US"});
    EXPECT_TRUE(tts.isInitializing());
    EXPECT_TRUE(wasLogged("Setting language to en_US"));

    QFuture<void> first = tts.speakReplace("Get ready");
    QFuture<void> second = tts.speakReplace("Go");
    EXPECT_TRUE(first.isFinished()) << "a newer waiting cue takes the older one's place";
    EXPECT_TRUE(engine.spoken.empty());

    engine.answerLanguage(true);
    EXPECT_TRUE(tts.isInitialized());
    EXPECT_EQ(engine.spoken, std::vector<std::string>{"Go"});
    EXPECT_FALSE(second.isFinished());
    engine.report(SpeechEvent::Kind::start);
    EXPECT_FALSE(second.isFinished());
    engine.report(SpeechEvent::Kind::completion);
    EXPECT_TRUE(second.isFinished());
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
    QFuture<void> waiting = tts.speakReplace("Go");
    engine.failLanguage();
    EXPECT_FALSE(tts.isInitialized());
    EXPECT_TRUE(waiting.isFinished());
    QFuture<void> later = tts.speakReplace("Rest");
    EXPECT_TRUE(later.isFinished());
    EXPECT_TRUE(engine.spoken.empty());
    EXPECT_TRUE(wasLogged("TTS not initialized, skipping speak"));
}

TEST_F(TtsHelperTest, FollowsASwitchOfTheAppLanguageAndSetsTheVolume)
{
    engine.answerLanguage(false);
    EXPECT_TRUE(tts.isInitialized()) << "without a voice of its own the default voice speaks";
    locale = "de";
    tts.applyCurrentLanguage();
    EXPECT_EQ(engine.languages, (std::vector<std::string>{"en_US", "de"}));
    engine.answerLanguage(true);
    (void)tts.speakReplace("Los");
    drainEvents();
    EXPECT_EQ(engine.spoken, std::vector<std::string>{"Los"});
    tts.setVolume(0.4);
    EXPECT_EQ(engine.volumes, std::vector<double>{0.4});
}

TEST_F(TtsHelperTest, SpeaksWithTheEnglishVoiceWhereTheLanguageHasNoneAndSaysSoOnce)
{
    engine.answerLanguage(true);
    const std::string missing = "TTS has no voice for fr; the cues are spoken by the English voice";
    locale = "fr_CA";
    for (int round = 0; round < 2; ++round) {
        tts.applyCurrentLanguage();
        engine.answerLanguage(false);
        ASSERT_EQ(engine.languages.back(), "en") << "round " << round;
        engine.answerLanguage(true);
    }
    EXPECT_EQ(engine.languages, (std::vector<std::string>{"en_US", "fr_CA", "en", "fr_CA", "en"}));
    EXPECT_EQ(std::count(logged.begin(), logged.end(), missing), 1);
    (void)tts.speakReplace("Repos pour 2 minutes");
    drainEvents();
    EXPECT_EQ(engine.spoken, std::vector<std::string>{"Repos pour 2 minutes"});
}

TEST_F(TtsHelperTest, ACueAskedForWhileTheVoiceFallsBackWaitsForTheEnglishVoice)
{
    TtsHelper german{TtsHelper::Services{.engine = &engine, .currentLocale = [] { return std::string("de"); }}};
    QFuture<void> waiting = german.speakReplace("Halten");
    engine.answerLanguage(false); // "de"
    EXPECT_TRUE(engine.spoken.empty());
    engine.answerLanguage(true); // "en"
    EXPECT_EQ(engine.spoken, std::vector<std::string>{"Halten"});
    EXPECT_TRUE(wasLogged("TTS has no voice for de; the cues are spoken by the English voice"));
}

} // namespace
