#pragma once

#include "blocs/routine-page.state.h"
#include "components/selection-views/equipment-preset-selection.view-model.h"
#include "models/json.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace movara {

/// The duration and equipment chips of one program day, their two dialogs and the reset of the day's
/// adjustments. A choice changes only this day: the edited answers go to the program's regeneration for
/// the day and its phase, never into the program's own answers.
class RoutineAdjustmentOptionsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The routine page makes its adjustment options.")
    Q_PROPERTY(bool showsReset READ showsReset NOTIFY changed)
    /// The chips open their dialogs only for a routine the user may open.
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed)
    Q_PROPERTY(QString durationLabel READ durationLabel NOTIFY changed)
    Q_PROPERTY(QString equipmentLabel READ equipmentLabel NOTIFY changed)
    Q_PROPERTY(bool durationDialogOpen READ durationDialogOpen NOTIFY dialogChanged)
    /// "Recommended Duration", then "~30 min." to "~120 min.".
    Q_PROPERTY(QStringList durationChoices READ durationChoices CONSTANT)
    Q_PROPERTY(int durationChoice READ durationChoice NOTIFY dialogChanged)
    Q_PROPERTY(bool equipmentDialogOpen READ equipmentDialogOpen NOTIFY dialogChanged)
    /// The presets of the equipment dialog's copy; null while the dialog is closed.
    Q_PROPERTY(movara::EquipmentPresetSelectionViewModel *equipmentPresets READ equipmentPresets NOTIFY dialogChanged)
public:
    /// Opens the program's own settings (its schedule page) for the program; none for the personal program.
    using OpenProgramSettings = std::function<void(const SchedulePtr &program)>;

    /// `ui`: where the reset's spinner shows; it outlives this.
    RoutineAdjustmentOptionsViewModel(RoutinePageState &state, IRoutinePageUi *ui, OpenProgramSettings openProgramSettings,
                                      QObject *parent = nullptr);
    ~RoutineAdjustmentOptionsViewModel() override;

    bool showsReset() const;
    bool isEnabled() const;
    QString durationLabel() const;
    QString equipmentLabel() const;
    bool durationDialogOpen() const { return m_dialog == Dialog::duration; }
    QStringList durationChoices() const;
    int durationChoice() const { return m_durationChoice; }
    bool equipmentDialogOpen() const { return m_dialog == Dialog::equipment; }
    EquipmentPresetSelectionViewModel *equipmentPresets() const { return m_equipmentPresets; }
    /// The answers the chips show.
    const Json &questionnaire() const { return m_questionnaire; }
    /// The answers of the open dialog.
    const Json &dialogQuestionnaire() const { return m_dialogQuestionnaire; }

    /// The dialogs work on their own deep copy of the chips' answers; nothing is sent before Done.
    Q_INVOKABLE void openDurationDialog();
    Q_INVOKABLE void openEquipmentDialog();
    Q_INVOKABLE void chooseDuration(int index);
    /// Closes the dialog, shows its answers on the chips and has the day regenerated from them.
    Q_INVOKABLE void done();
    /// Closes the dialog; its copy is dropped.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void openProgramSettings();
    /// Puts back the day's planned routine under the "Resetting..." spinner.
    Q_INVOKABLE void resetAdjustments();

    /// The last regeneration or reset started here, for callers that wait.
    QFuture<void> lastAction() const { return m_lastAction; }

signals:
    void changed();
    void dialogChanged();

private:
    enum class Dialog { none, duration, equipment };
    void refresh();
    void closeDialog();
    void adjustRoutine(const Json &questionnaire);

    QPointer<RoutinePageState> m_state;
    IRoutinePageUi *m_ui = nullptr;
    OpenProgramSettings m_openProgramSettings;
    Json m_questionnaire = Json::object();
    Json m_dialogQuestionnaire = Json::object();
    Dialog m_dialog = Dialog::none;
    int m_durationChoice = 0;
    std::shared_ptr<Json> m_presets;
    QPointer<EquipmentPresetSelectionViewModel> m_equipmentPresets;
    QFuture<void> m_lastAction = QtFuture::makeReadyFuture();
};

} // namespace movara
