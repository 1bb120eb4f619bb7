#pragma once

#include "components/pages/routine-page/adjustment-tiles.h"
#include "models/json.h"
#include "models/schedule/ability-config-group.model.h"
#include "models/schedule/available-schedule-phase.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/schedule/warmup-exercise-config.model.h"
#include "utils/questionnaire/manual-volume-prompt.h"

#include <QColor>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class QuestionnaireAnswerMap;

/// The program adjustments page: the answers a personal program was made from, its phase choice and its
/// warm-ups, edited on copies through the tiles' pages and handed to the save callback, which regenerates
/// the program. The schedule stays the caller's: the missed-workout choice, the manual-volume reset and the
/// advanced configuration change it at once, outside the change test.
class QuestionnaireUpdatePageNewViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the personal program page's settings.")
    Q_MOC_INCLUDE("blocs/questionnaire-answer-map.h")
    /// The answers copy that the tiles' pages edit in place.
    Q_PROPERTY(movara::QuestionnaireAnswerMap *questionnaire READ questionnaire CONSTANT)
    /// Maps with "key", "title" and "summary"; tiles that could not be built are left out.
    Q_PROPERTY(QVariantList scheduleTiles READ scheduleTiles NOTIFY tilesChanged)
    Q_PROPERTY(QVariantList goalTiles READ goalTiles NOTIFY tilesChanged)
    Q_PROPERTY(bool showsGoalSection READ showsGoalSection NOTIFY tilesChanged)
    Q_PROPERTY(QVariantList settingsTiles READ settingsTiles NOTIFY tilesChanged)
    Q_PROPERTY(bool advancedAvailable READ advancedAvailable NOTIFY tilesChanged)
    Q_PROPERTY(bool showsWorkoutDaysWarning READ showsWorkoutDaysWarning NOTIFY tilesChanged)
    /// Amber, the weekday warning's colour.
    Q_PROPERTY(QColor warningAccent READ warningAccent CONSTANT)
public:
    using Save = std::function<void(const Json &answers, const std::vector<AvailableSchedulePhase> &phases,
                                    const std::vector<WarmupExerciseConfig> &warmupConfigs)>;
    /// Opens the phases' ability configuration on `groups` (which outlive the page) with the equipment keys;
    /// the page calls `save` on save and after a reset and closes once it has settled.
    using OpenAdvanced = std::function<void(
        std::vector<AbilityConfigGroup> &groups, std::vector<std::string> equipment,
        std::function<QFuture<void>(const std::vector<AbilityConfigGroup> &, const std::vector<std::string> &)> save)>;

    struct Inputs {
        Json questionnaire = Json::object();
        std::optional<std::vector<AvailableSchedulePhase>> availablePhases;
        std::optional<std::vector<WarmupExerciseConfig>> warmupConfigs;
        /// The caller's program, shared; none where the page has no program.
        SchedulePtr schedule;
    };
    struct Services {
        /// Runs on its own: it covers the page while it regenerates and closes the page when done.
        Save onSave;
        bool mobilityEdition = false;
        /// "Save changes?": true to save, false to discard, none when dismissed.
        std::function<QFuture<std::optional<bool>>()> askUnsavedChanges;
        questionnaire::AskOverwriteManualVolume askOverwriteManualVolume;
        OpenAdvanced openAdvancedConfigurations;
        /// Closes this page.
        std::function<void()> close;
    };

    QuestionnaireUpdatePageNewViewModel(Inputs inputs, Services services, QObject *parent = nullptr);
    ~QuestionnaireUpdatePageNewViewModel() override;

    QuestionnaireAnswerMap *questionnaire() const { return m_questionnaire; }
    QVariantList scheduleTiles() const;
    QVariantList goalTiles() const;
    bool showsGoalSection() const;
    QVariantList settingsTiles() const;
    bool advancedAvailable() const;
    bool showsWorkoutDaysWarning() const { return m_showWorkoutDaysWarning && !selectedWorkoutDays(); }
    static QColor warningAccent() { return QColor(0xFF, 0xA0, 0x00); }

    /// At least one training weekday, or a weekly count instead of days.
    bool selectedWorkoutDays() const;
    bool hasChanges() const;
    const std::vector<AvailableSchedulePhase> &availablePhases() const { return m_availablePhases; }
    const std::vector<WarmupExerciseConfig> &warmupConfigs() const { return m_warmupConfigs; }

    /// Opens the tile's page: `tilePageRequested` carries what the view pushes.
    Q_INVOKABLE void openTile(const QString &key);
    /// The open tile page is being left: `tilePageMayClose` follows once any question it asks is answered.
    Q_INVOKABLE void leaveTilePage();
    /// The tile page has gone: summaries, visibility and the warning follow the edited answers.
    Q_INVOKABLE void tilePageClosed();
    Q_INVOKABLE void apply();
    /// Back: asks first when something changed.
    Q_INVOKABLE void leave();
    Q_INVOKABLE void openAdvancedSettings();

signals:
    void tilesChanged();
    /// "key", "title", "showAppBar", "source" and "properties".
    void tilePageRequested(const QVariantMap &page);
    void tilePageMayClose();

private:
    std::vector<AdjustmentTileSlot> settingsSlots() const;
    void refresh();
    void saveAdvanced(const std::vector<AbilityConfigGroup> &groups, const std::vector<std::string> &equipment);

    Inputs m_inputs;
    Services m_services;
    QuestionnaireAnswerMap *m_questionnaire;
    std::vector<AvailableSchedulePhase> m_availablePhases;
    std::vector<WarmupExerciseConfig> m_warmupConfigs;
    bool m_showWorkoutDaysWarning = false;
    /// The key of the open tile page, empty while none is open.
    std::string m_openTile;
    /// The view model of the open tile page, when it has one of its own.
    QPointer<QObject> m_tilePageModel;
    /// The groups the advanced configuration edits; they outlive its page.
    std::vector<AbilityConfigGroup> m_advancedGroups;
};

} // namespace movara

namespace movara {

class DialogStack;

/// Shows the adjustments page full screen on `stack`, which takes it over; answers the action that closes it,
/// which is also the page's own `close` service.
std::function<void()> showQuestionnaireUpdatePageNew(DialogStack &stack, QuestionnaireUpdatePageNewViewModel::Inputs inputs,
                                    QuestionnaireUpdatePageNewViewModel::Services services);

} // namespace movara
