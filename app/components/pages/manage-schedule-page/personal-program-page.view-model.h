#pragma once

#include "components/pages/manage-schedule-page/quick-reminder.view-model.h"
#include "models/json.h"
#include "models/schedule/ability-config-group.model.h"

#include <QColor>
#include <QLocale>
#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class FulfilledExerciseEvolutionsListNewModel;
class ProgramJourneySectionsViewModel;
class ProgramPageState;
class ProgramImprovementHint;
class QuestionnaireAnswerMap;

/// The personal program page's own decisions: which status messages stand over its content, their texts and
/// the repair each offers, and the tile and sheet of the generator's improvement hints. Every condition is
/// read again at each change of the page's state, so that a message goes as soon as its repair worked.
class PersonalProgramPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The schedule page's model makes the personal program page's model.")
    Q_MOC_INCLUDE("blocs/questionnaire-answer-map.h")
    Q_MOC_INCLUDE("components/pages/manage-schedule-page/program-journey-sections.view-model.h")
    Q_MOC_INCLUDE("components/shared/exercises/fulfilled-exercise-evolutions-list-new.component.h")
    /// The fulfilled evolution prompts stand above the messages on every page but a questionnaire result.
    Q_PROPERTY(bool showEvolutionPrompts READ showEvolutionPrompts NOTIFY changed)
    /// The status messages in their order, as maps with "key", "title", "text", "action", "secondaryAction",
    /// "compact" (no title, one line) and "filled" (a filled rather than a tonal button).
    Q_PROPERTY(QVariantList statusMessages READ statusMessages NOTIFY changed)
    Q_PROPERTY(bool showHints READ showHints NOTIFY changed)
    /// A flaw among the hints makes the tile a warning.
    Q_PROPERTY(bool hintsWarning READ hintsWarning NOTIFY changed)
    Q_PROPERTY(QColor hintsAccent READ hintsAccent NOTIFY changed)
    Q_PROPERTY(QString hintsTitle READ hintsTitle NOTIFY changed)
    Q_PROPERTY(QString hintsSubtitle READ hintsSubtitle NOTIFY changed)
    Q_PROPERTY(QString hintsSheetTitle READ hintsSheetTitle NOTIFY changed)
    Q_PROPERTY(QColor warningAccent READ warningAccent CONSTANT)
    /// The first upcoming days, today's among them: maps with "key", "routineId", "entry" (a day record),
    /// "dateText", "isRest", "isToday" and "isNext" (the first row).
    Q_PROPERTY(QVariantList upcomingRoutines READ upcomingRoutines NOTIFY changed)
    Q_PROPERTY(QString upcomingHeading READ upcomingHeading NOTIFY changed)
    /// The phase timeline, shown from two phases on: maps with "number", "title", "weeksText", "subtitle",
    /// "workoutsText", "isTemplate", "isCurrent", "isCompleted", "isLast", "progress", "percentText" and
    /// "completedText".
    Q_PROPERTY(QVariantList phaseTimeline READ phaseTimeline NOTIFY changed)
    Q_PROPERTY(QString phasesHeading READ phasesHeading NOTIFY changed)
    /// The quick settings bar: an own personal program with a questionnaire.
    Q_PROPERTY(bool showQuickSettings READ showQuickSettings NOTIFY changed)
    Q_PROPERTY(QString durationLabel READ durationLabel NOTIFY changed)
    Q_PROPERTY(QString equipmentLabel READ equipmentLabel NOTIFY changed)
    Q_PROPERTY(QString frequencySplitLabel READ frequencySplitLabel NOTIFY changed)
    /// The duration sheet's options, "Recommended Duration" first, and the chosen one of its copy.
    Q_PROPERTY(QStringList durationOptions READ durationOptions NOTIFY changed)
    Q_PROPERTY(int durationSelection READ durationSelection NOTIFY sheetChanged)
    /// The sheet's cards, hints first: maps with "title", "issue", "solution", "isHint" and "accent".
    Q_PROPERTY(QVariantList hintCards READ hintCards NOTIFY changed)
    /// The nutrition card stands while the page holds a questionnaire; it reads the page's answers from
    /// `nutritionQuestionnaire`, kept in step with them.
    Q_PROPERTY(bool showNutrition READ showNutrition NOTIFY changed)
    Q_PROPERTY(movara::QuestionnaireAnswerMap *nutritionQuestionnaire READ nutritionQuestionnaire CONSTANT)
    /// The equipment sheet's copy of the answers while the sheet is open; null otherwise.
    Q_PROPERTY(movara::QuestionnaireAnswerMap *equipmentSheetAnswers READ equipmentSheetAnswers NOTIFY sheetChanged)
    /// The schedule sheet's copy of the answers (training days and split) while the sheet is open; null otherwise.
    Q_PROPERTY(movara::QuestionnaireAnswerMap *scheduleSheetAnswers READ scheduleSheetAnswers NOTIFY sheetChanged)
    Q_PROPERTY(movara::ProgramJourneySectionsViewModel *journeySections READ journeySections CONSTANT)
    /// The program's evolutions that may be applied now; it follows every change of the program.
    Q_PROPERTY(movara::FulfilledExerciseEvolutionsListNewModel *fulfilledEvolutions READ fulfilledEvolutions CONSTANT)
    /// The schedule's explanation panels (`infoItemView`s) and the open one, -1 for none. Opening a panel
    /// announces only the open one: a new list would make every panel again, the pressed header too.
    Q_PROPERTY(QVariantList explanationItems READ explanationItems NOTIFY changed)
    Q_PROPERTY(int expandedExplanationIndex READ expandedExplanationIndex NOTIFY explanationToggled)
    /// "Program Settings" needs answers and a program; "Advanced Configurations" also an ability
    /// configuration on every phase.
    Q_PROPERTY(bool canAdjustProgramSettings READ canAdjustProgramSettings NOTIFY changed)
    Q_PROPERTY(bool canOpenAdvancedConfigurations READ canOpenAdvancedConfigurations NOTIFY changed)
    /// The reminder's quick setting; null without device settings.
    Q_PROPERTY(movara::QuickReminderViewModel *reminder READ reminder CONSTANT)
public:
    static constexpr const char *kMissingRoutines = "missingRoutines";
    static constexpr const char *kSameNextWorkout = "sameNextWorkout";
    static constexpr const char *kManuallyReordered = "manuallyReordered";
    static constexpr const char *kCycleFinished = "cycleFinished";
    static constexpr const char *kStartNextCycle = "startNextCycle";
    static constexpr const char *kDivergingLanguage = "divergingLanguage";

    /// Amber 700 for flaws and warnings, blue 400 for hints and neutral notes.
    static const QColor kWarningAccent;
    static const QColor kNeutralAccent;

    struct Services {
        std::function<int64_t()> nowMs;
        std::function<void(const QString &message)> showSnackbar;
        /// The error dialog with the error and the message above it.
        std::function<void(const QString &error, const QString &message)> showError;
        std::function<void()> openSupport;
        /// The nutrition program page on the answers (its data editor alone when `opensEditor`); the page's
        /// save hands the edited answers to `onSave`.
        std::function<void(const Json &questionnaire, bool opensEditor, std::function<void(const Json &edited)> onSave)>
            openNutrition;
        /// The app's language code, as the state's.
        std::function<std::string()> languageCode;
        /// The reminder's quick setting; none without settings.
        QuickReminderViewModel::Services reminder;
        /// Closes the page or sheet on top (the evolution tree whose evolution was carried out).
        std::function<void()> closeTopRoute;
        /// The program adjustments over the page's answers and program, both loaded.
        std::function<void(ProgramPageState &state)> openProgramSettings;
        /// Saves the edited phase configurations and equipment; the page closes once the future settles.
        using AdvancedSave =
            std::function<QFuture<void>(const std::vector<AbilityConfigGroup> &, const std::vector<std::string> &)>;
        /// The combined ability configuration list over the phases' configurations (kept alive by the caller
        /// while the page is open) and the chosen equipment.
        std::function<void(std::vector<AbilityConfigGroup> &groups, std::vector<std::string> equipment, AdvancedSave save)>
            openAdvancedConfigurations;
        /// The dates' language; the default locale when none is given.
        std::optional<QLocale> locale;
    };

    PersonalProgramPageViewModel(ProgramPageState &state, Services services, QObject *parent = nullptr);

    bool showEvolutionPrompts() const;
    QVariantList statusMessages() const;
    /// The keys of the shown messages in their order.
    QStringList statusMessageKeys() const;

    bool showHints() const;
    bool hintsWarning() const;
    QColor hintsAccent() const { return hintsWarning() ? kWarningAccent : kNeutralAccent; }
    QString hintsTitle() const;
    QString hintsSubtitle() const;
    QString hintsSheetTitle() const;
    QColor warningAccent() const { return kWarningAccent; }
    QVariantList hintCards() const;

    static constexpr int kUpcomingCount = 3;
    QVariantList upcomingRoutines() const { return upcomingRoutinesOf(kUpcomingCount); }
    QVariantList upcomingRoutinesOf(int count) const;
    QString upcomingHeading() const;
    /// "Today", "Tomorrow", the weekday within the coming six days and before today, else the month and day.
    static QString upcomingDateText(int64_t dateMs, int64_t nowMs, const QLocale &locale);

    QVariantList phaseTimeline() const;
    QString phasesHeading() const;

    bool showQuickSettings() const;
    QString durationLabel() const;
    QString equipmentLabel() const;
    QString frequencySplitLabel() const;
    QStringList durationOptions() const;
    int durationSelection() const;
    /// Takes a copy of the answers for the sheet; the page's stay as they are until Done.
    Q_INVOKABLE void openDurationSheet();
    Q_INVOKABLE void chooseDuration(int option);
    /// Takes a copy of the answers for the equipment sheet's question page, which edits it in place.
    Q_INVOKABLE void openEquipmentSheet();
    QuestionnaireAnswerMap *equipmentSheetAnswers() const { return m_equipmentSheetAnswers; }
    /// Takes a copy of the answers for the schedule sheet's training-day and split questions.
    Q_INVOKABLE void openScheduleSheet();
    QuestionnaireAnswerMap *scheduleSheetAnswers() const { return m_scheduleSheetAnswers; }
    Q_INVOKABLE void cancelSheet();
    /// Done: the copy becomes the page's answers and the program is made again; a failed regeneration
    /// puts the answers back.
    Q_INVOKABLE void applySheet();
    QFuture<void> applySheetAndAwait();

    /// The message's button; the secondary one when `secondary`.
    Q_INVOKABLE void messageAction(const QString &key, bool secondary = false);
    /// Advances the split's starting day and regenerates without waiting.
    void correctOrder();
    /// Starts the next cycle from now and regenerates; `fromFinished` also asks for it on later cycles.
    QFuture<void> startNextCycle(bool fromFinished);
    QFuture<void> generateWorkouts();
    /// Runs an evolution of the prompts; settles with whether it ran.
    Q_INVOKABLE void executeEvolution(const QString &evolutionId, bool reverse = false);
    QFuture<bool> executeEvolutionAndAwait(const std::string &evolutionId, bool reverse);

    bool showNutrition() const;
    QuestionnaireAnswerMap *nutritionQuestionnaire() const { return m_nutritionQuestionnaire; }
    ProgramJourneySectionsViewModel *journeySections() const { return m_journeySections; }
    FulfilledExerciseEvolutionsListNewModel *fulfilledEvolutions() const { return m_fulfilledEvolutions; }
    QuickReminderViewModel *reminder() const { return m_reminder; }
    /// The card's "More Details" (the full page) or its invitation (the editor alone). A save there makes
    /// the edited answers the page's working answers: the program's save stores them, its discard drops them.
    Q_INVOKABLE void openNutrition(bool opensEditor = false);
    /// "Program Settings": the program adjustments, once the answers and the program are loaded.
    Q_INVOKABLE void openProgramSettings();
    /// "Advanced Configurations": the phases' ability configurations; their save matches each edited
    /// configuration to its phase, takes the equipment into the answers and makes the program again.
    Q_INVOKABLE void openAdvancedConfigurations();

    bool canAdjustProgramSettings() const;
    bool canOpenAdvancedConfigurations() const;
    QVariantList explanationItems() const;
    int expandedExplanationIndex() const { return m_expandedExplanationIndex; }
    /// Opens the panel, closing the open one, or closes it when it is the open one.
    Q_INVOKABLE void toggleExplanation(int index);

    /// The support page, from the page's support entry.
    Q_INVOKABLE void openSupport() const
    {
        if (m_services.openSupport)
            m_services.openSupport();
    }

    /// "dd.MM.yyyy" of the local day on which the running cycle ends.
    QString cycleEndText() const;

signals:
    void changed();
    void sheetChanged();
    void explanationToggled();

private:
    void dropSheetAnswers();
    QuestionnaireAnswerMap *sheetAnswers();
    QFuture<void> saveAdvancedConfigurations(const std::vector<AbilityConfigGroup> &groups,
                                             const std::vector<std::string> &equipment);
    int64_t now() const;
    void followQuestionnaire();
    QVariantMap message(const char *key, const QString &title, const QString &text, const QString &action,
                        const QString &secondary = {}, bool compact = false, bool filled = false) const;

    ProgramPageState &m_state;
    Services m_services;
    /// The open sheet's copy of the answers.
    std::optional<Json> m_sheetCopy;
    QuestionnaireAnswerMap *m_nutritionQuestionnaire = nullptr;
    QuestionnaireAnswerMap *m_equipmentSheetAnswers = nullptr;
    QuestionnaireAnswerMap *m_scheduleSheetAnswers = nullptr;
    /// The configurations the advanced list edits while it is open.
    std::vector<AbilityConfigGroup> m_advancedGroups;
    ProgramJourneySectionsViewModel *m_journeySections = nullptr;
    FulfilledExerciseEvolutionsListNewModel *m_fulfilledEvolutions = nullptr;
    QuickReminderViewModel *m_reminder = nullptr;
    /// Kept when the program changes: the panel stays open over a regenerated program.
    int m_expandedExplanationIndex = -1;
};

} // namespace movara
