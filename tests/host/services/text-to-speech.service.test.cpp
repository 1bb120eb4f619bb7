// The text-to-speech service over a fake engine, spoken to through the App's client.
#include "embedding/api-binary-messenger.h"
#include "embedding/messenger-hub.h"
#include "host/services/speech/text-to-speech.service.h"
#include "sdk/text-to-speech.client.h"
#include "support/event-loop.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::settled;
using movara::test_support::waitUntil;

namespace {

class FakeEngine : public host::SpeechEngine {
public:
    struct Log {
        std::vector<std::string> languages;
        std::vector<double> volumes;
        std::vector<std::string> said;
        int stops = 0;
        FakeEngine *engine = nullptr;
    };
    explicit FakeEngine(Log &log) : m_log(log) { m_log.engine = this; }
    ~FakeEngine() override { m_log.engine = nullptr; }

    bool setLanguage(const QLocale &locale) override
    {
        m_log.languages.push_back(locale.name().toStdString());
        return locale.language() == QLocale::English;
    }
    void setVolume(double volume) override { m_log.volumes.push_back(volume); }
    void say(const QString &text) override { m_log.said.push_back(text.toStdString()); }
    void stop() override { ++m_log.stops; }

    using host::SpeechEngine::events;

private:
    Log &m_log;
};

class TextToSpeechServiceTest : public ::testing::Test {
protected:
    embedding::MessengerHub hub;
    embedding::ApiBinaryMessenger appMessenger{hub.appApi()};
    FakeEngine::Log engine;
    int enginesMade = 0;
    std::shared_ptr<host::TextToSpeechService> service = host::TextToSpeechService::create(hub.hostMessenger(), [this] {
        ++enginesMade;
        return std::make_unique<FakeEngine>(engine);
    });
    TextToSpeechClient client{appMessenger};
};

TEST_F(TextToSpeechServiceTest, HandsTextsToOneEngineAndReportsItsEventsInOrder)
{
    std::vector<std::pair<SpeechEvent::Kind, std::string>> events;
    auto listening = client.onEvent([&](const SpeechEvent &event) { events.emplace_back(event.kind, event.message); });
    movara::test_support::drainEvents();
    EXPECT_EQ(enginesMade, 0) << "no voice starts before one is needed";

    EXPECT_TRUE(settled(client.setLanguage("en_US")));
    EXPECT_FALSE(settled(client.setLanguage("de")));
    settled(client.speak("Three, two, one"));
    settled(client.speak("Go"));
    settled(client.stop());
    EXPECT_EQ(enginesMade, 1);
    EXPECT_EQ(engine.languages, (std::vector<std::string>{"en_US", "de_DE"}));
    EXPECT_EQ(engine.said, (std::vector<std::string>{"Three, two, one", "Go"}));
    EXPECT_EQ(engine.stops, 1);

    ASSERT_NE(engine.engine, nullptr);
    engine.engine->events().started();
    engine.engine->events().cancelled();
    engine.engine->events().failed("No audio device available");
    engine.engine->events().completed();
    ASSERT_TRUE(waitUntil([&] { return events.size() == 4; }));
    EXPECT_EQ(events[0].first, SpeechEvent::Kind::start);
    EXPECT_EQ(events[1].first, SpeechEvent::Kind::cancel);
    EXPECT_EQ(events[2], (std::pair{SpeechEvent::Kind::error, std::string("No audio device available")}));
    EXPECT_EQ(events[3].first, SpeechEvent::Kind::completion);
}

TEST_F(TextToSpeechServiceTest, KeepsTheVolumeWithinItsRangeAndRefusesOtherArguments)
{
    settled(client.setVolume(1.7));
    settled(client.setVolume(0.25));
    EXPECT_EQ(engine.volumes, (std::vector<double>{1.0, 0.25}));

    const ServiceChannel raw(appMessenger, TextToSpeechClient::kChannel);
    for (const auto &[method, arguments] : std::vector<std::pair<std::string, Json>>{
             {"setVolume", Json{{"volume", "loud"}}}, {"speak", Json::object()}, {"setLanguage", Json{{"language", 3}}}}) {
        QFuture<Json> answer = raw.call(method, arguments);
        ASSERT_TRUE(movara::test_support::waitFor(answer));
        try {
            answer.waitForFinished();
            ADD_FAILURE() << method << " accepted " << arguments.dump();
        } catch (const embedding::PlatformException &e) {
            EXPECT_EQ(e.code(), "invalid-argument") << method;
        }
    }
    EXPECT_TRUE(engine.said.empty());
}

} // namespace
