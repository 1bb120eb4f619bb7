// Which engine and voice speak a language, over made-up installations.
#include "host/services/speech/voice-choice.h"

#include <gtest/gtest.h>

#include <map>

using namespace movara::host;

// Named, not anonymous: the tests are compiled in batches of several files.
namespace voice_choice_tests {

struct ChoiceCase {
    const char *name;
    const char *wanted;
    QStringList installed;
    std::map<QString, QList<QLocale>> voices;
    std::optional<VoiceChoice> expected;
};

class VoiceChoiceFor : public testing::TestWithParam<ChoiceCase> {};

TEST_P(VoiceChoiceFor, PicksTheEngineOfTheLanguage)
{
    const ChoiceCase &c = GetParam();
    QStringList asked;
    const auto choice = chooseVoice(QLocale(c.wanted), c.installed, [&](const QString &engine) {
        asked.append(engine);
        const auto it = c.voices.find(engine);
        return it != c.voices.end() ? it->second : QList<QLocale>{};
    });
    EXPECT_EQ(choice, c.expected);
    // The engines after the one that speaks are never started.
    if (choice) {
        EXPECT_EQ(asked.last(), choice->engine);
    }
}

const QList<QLocale> kFlite{QLocale("en_US")};
const QList<QLocale> kEspeak{QLocale("en_GB"), QLocale("de_DE"), QLocale("fr_FR"), QLocale("fr_BE")};

INSTANTIATE_TEST_SUITE_P(, VoiceChoiceFor,
    testing::Values(
        ChoiceCase{"EnglishKeepsFlite", "en_US", {"speechd", "flite"}, {{"flite", kFlite}, {"speechd", kEspeak}},
                   VoiceChoice{"flite", QLocale("en_US")}},
        ChoiceCase{"EnglishOfAnotherCountryStaysOnFlite", "en_GB", {"speechd", "flite"},
                   {{"flite", kFlite}, {"speechd", kEspeak}}, VoiceChoice{"flite", QLocale("en_US")}},
        ChoiceCase{"GermanGoesToSpeechDispatcher", "de", {"flite", "speechd"}, {{"flite", kFlite}, {"speechd", kEspeak}},
                   VoiceChoice{"speechd", QLocale("de_DE")}},
        ChoiceCase{"FrenchOfCanadaTakesAFrenchVoice", "fr_CA", {"flite", "speechd"},
                   {{"flite", kFlite}, {"speechd", kEspeak}}, VoiceChoice{"speechd", QLocale("fr_FR")}},
        ChoiceCase{"AnExactCountryWins", "fr_BE", {"flite", "speechd"}, {{"speechd", kEspeak}},
                   VoiceChoice{"speechd", QLocale("fr_BE")}},
        ChoiceCase{"GermanWithoutSpeechDispatcherHasNoVoice", "de", {"flite"}, {{"flite", kFlite}}, std::nullopt},
        ChoiceCase{"SpeechDispatcherWithoutGermanVoicesHasNone", "de", {"flite", "speechd"},
                   {{"flite", kFlite}, {"speechd", {QLocale("en_GB")}}}, std::nullopt},
        ChoiceCase{"EnglishWithoutFliteTakesSpeechDispatcher", "en_US", {"speechd"}, {{"speechd", kEspeak}},
                   VoiceChoice{"speechd", QLocale("en_GB")}},
        ChoiceCase{"AnotherEngineIsAskedLast", "de", {"mock", "flite", "speechd"},
                   {{"mock", {QLocale("de_DE")}}, {"speechd", {}}}, VoiceChoice{"mock", QLocale("de_DE")}}),
    [](const testing::TestParamInfo<ChoiceCase> &info) { return std::string(info.param.name); });

TEST(EnginesFor, OrdersTheInstalledEnginesByLanguage)
{
    EXPECT_EQ(enginesFor(QLocale("en"), {"speechd", "mock", "flite"}), (QStringList{"flite", "speechd", "mock"}));
    EXPECT_EQ(enginesFor(QLocale("de"), {"mock", "flite", "speechd"}), (QStringList{"speechd", "flite", "mock"}));
    EXPECT_EQ(enginesFor(QLocale("fr"), {}), QStringList{});
}

} // namespace voice_choice_tests
