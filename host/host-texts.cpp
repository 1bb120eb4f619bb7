#include "host-texts.h"

#include <cstring>

namespace {

struct Text {
    const char *english;
    const char *german;
    const char *french;
};

// The App's own wording; French says "tu" where a sentence addresses the user.
constexpr Text kTexts[] = {
    {"About Movara", "Über Movara", "À propos de Movara"},
    {"Quit Movara", "Movara beenden", "Quitter Movara"},
    {"Check for Updates\u2026", "Nach Updates suchen\u2026", "Rechercher des mises à jour\u2026"},
    {"Movara %1\nTraining and coaching.", "Movara %1\nTraining und Coaching.", "Movara %1\nEntraînement et coaching."},
    {"No update source is set.", "Es ist keine Update-Quelle festgelegt.",
     "Aucune source de mises à jour n'est définie."},
    {"The update check failed: %1", "Die Suche nach Updates ist fehlgeschlagen: %1",
     "La recherche de mises à jour a échoué : %1"},
    {"The update feed names no version.", "Der Update-Feed nennt keine Version.",
     "Le flux de mises à jour n'indique aucune version."},
    {"Movara %1 is the newest version.", "Movara %1 ist die neueste Version.",
     "Movara %1 est la version la plus récente."},
    {"Movara %1 is available: %2", "Movara %1 ist verfügbar: %2", "Movara %1 est disponible : %2"},
    {"&Developer", "&Entwickler", "&Développeur"},
    {"Program Generator Fails", "Programmgenerator schlägt fehl", "Le générateur de programmes échoue"},
    {"Every personal program generation fails with an internal error.",
     "Jede Erstellung eines persönlichen Programms schlägt mit einem internen Fehler fehl.",
     "Chaque génération de programme personnel échoue avec une erreur interne."},
    {"Workout Generator Fails", "Workout-Generator schlägt fehl", "Le générateur d'entraînements échoue"},
    {"Every generated single workout fails with an internal error.",
     "Jedes erstellte einzelne Workout schlägt mit einem internen Fehler fehl.",
     "Chaque entraînement individuel généré échoue avec une erreur interne."},
    {"Distance Trace to Replay", "Abzuspielende Distanzaufzeichnung", "Tracé de distance à rejouer"},
    {"Distance traces (*.json)", "Distanzaufzeichnungen (*.json)", "Tracés de distance (*.json)"},
    {"Simulated Device", "Simuliertes Gerät", "Appareil simulé"},
    {"None (System Bluetooth)", "Keines (System-Bluetooth)", "Aucun (Bluetooth du système)"},
    {"Simulated Bike", "Simuliertes Fahrrad", "Vélo simulé"},
    {"Simulated Treadmill", "Simuliertes Laufband", "Tapis de course simulé"},
    {"Simulated Rower", "Simuliertes Rudergerät", "Rameur simulé"},
    {"Simulated Distance Sensor...", "Simulierter Distanzsensor...", "Capteur de distance simulé..."},
};

} // namespace

HostTexts::HostTexts(QString language, QObject *parent) : QTranslator(parent), m_language(std::move(language)) {}

QString HostTexts::translate(const char *, const char *sourceText, const char *, int) const
{
    if (!sourceText || isEmpty())
        return {};
    const bool german = m_language == QLatin1String("de");
    for (const Text &text : kTexts)
        if (std::strcmp(text.english, sourceText) == 0)
            return QString::fromUtf8(german ? text.german : text.french);
    return {};
}

bool HostTexts::isEmpty() const { return m_language != QLatin1String("de") && m_language != QLatin1String("fr"); }
