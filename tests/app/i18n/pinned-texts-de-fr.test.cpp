// German and French texts that are given word for word, where a looser translation has crept in before: the
// shared words of the general group, the sensor's game and calibration, the camera's rep counting, and the texts
// that German keeps as they read in English.
#include "locale-tree.h"
#include "text-values.h"

#include <gtest/gtest.h>

#include <QStringView>

#include <ostream>

using namespace movara;
using movara::test::localeTree;
using movara::test::textOf;

// Named, not anonymous: the tests are compiled in batches of several files.
namespace pinned_texts_de_fr {

struct PinnedCase {
    AppLocale locale;
    const char16_t *key;
    const char *expected;
};

void PrintTo(const PinnedCase &c, std::ostream *os)
{
    *os << (c.locale == AppLocale::de ? "de " : "fr ") << QStringView(c.key).toString().toStdString();
}

class PinnedTexts : public testing::TestWithParam<PinnedCase> {};

TEST_P(PinnedTexts, ReadWordForWord)
{
    const PinnedCase &c = GetParam();
    const auto tree = localeTree(c.locale);
    EXPECT_EQ(textOf((*tree)[c.key]), QString::fromUtf8(c.expected));
}

const auto de = AppLocale::de;
const auto fr = AppLocale::fr;

INSTANTIATE_TEST_SUITE_P(, PinnedTexts,
    testing::Values(
        // "Clear" empties a field: German says delete; "previous" steps back.
        PinnedCase{de, u"app.general.clear", "Löschen"},
        PinnedCase{de, u"app.general.delete", "Löschen"},
        PinnedCase{de, u"app.general.previous", "Zurück"},
        PinnedCase{de, u"app.general.goBack", "Zurück"},
        PinnedCase{de, u"app.general.reset", "Zurücksetzen"},
        // German keeps these as they read in English.
        PinnedCase{de, u"app.settingsPage.system", "System"},
        PinnedCase{de, u"app.supportPage.title", "Support & Feedback"},
        PinnedCase{de, u"app.workoutLogPage.title", "Workout Logs"},
        PinnedCase{de, u"app.profilePage.adminDashboard", "Admin Dashboard"},
        PinnedCase{de, u"workout.finishPage.workoutName", "Workout Name"},
        // The sensor's game and chart.
        PinnedCase{de, u"workout.tavik.reps", "Wdh."},
        PinnedCase{de, u"workout.tavik.startExercising", "Beginne zu trainieren"},
        PinnedCase{de, u"workout.tavik.startExercisingToPlay", "Beginne zu trainieren, um zu spielen!"},
        PinnedCase{de, u"workout.tavik.repetitionTimings", "Wiederholungs-Timings"},
        PinnedCase{de, u"workout.tavik.distanceChart", "Distanz-Diagramm"},
        PinnedCase{de, u"workout.tavik.gameSettings.maxDistance", "Maximale Distanz (mm)"},
        PinnedCase{de, u"workout.tavik.gameSettings.maxDistanceHint", "Maximale Tavik-Distanz eingeben"},
        PinnedCase{de, u"workout.tavik.gameSettings.waveSpeedHint", "Wellenbewegungsgeschwindigkeit eingeben"},
        PinnedCase{fr, u"workout.tavik.connecting", "Connexion au Tavik..."},
        PinnedCase{fr, u"workout.tavik.gameSettings.maxDistance", "Distance max (mm)"},
        PinnedCase{fr, u"workout.tavik.gameSettings.maxDistanceHint", "Entre la distance max du tavik"},
        PinnedCase{fr, u"workout.tavik.gameSettings.waveSpeed", "Vitesse de la vague (px/s)"},
        // The camera's rep counting: its introduction names no "new", and the pieces keep their edges.
        PinnedCase{de, u"workout.visualRepCountingIntro.title", "Visuelles Wiederholungszählen"},
        PinnedCase{fr, u"workout.visualRepCountingIntro.title", "Comptage visuel des répétitions"},
        PinnedCase{de, u"workout.visualRepCountingIntro.howToUseAfter", " Symbol, richte die Kamera aus und beginne mit dem Training."},
        PinnedCase{fr, u"workout.visualRepCountingIntro.howToUseBefore", "Mode d'emploi : démarre un entraînement, appuie sur l'icône "},
        PinnedCase{fr, u"workout.visualRepCountingIntro.howToUseAfter", ", puis place la caméra et commence ton entraînement."},
        PinnedCase{de, u"workout.recordingStatus.message",
                   "Deine Ausführung wird automatisch aufgezeichnet, sobald der Satz beginnt, und stoppt nach Beendigung des "
                   "aktuellen Satzes"}));

} // namespace pinned_texts_de_fr
