#pragma once

#include "components/pages/edit-prescription-page/prescription-texts.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace movara {

class BaseExerciseRoutine;
class BaseExerciseWorkout;
class ExerciseBehavior;
class PrescriptionSelectorViewModel;
class SetSpecificRowsModel;

/// The exercise whose prescription a form edits: a routine exercise, a performed one, or none.
struct PrescriptionExercise {
    BaseExerciseRoutine *routine = nullptr;
    BaseExerciseWorkout *workout = nullptr;
    bool isGiven() const { return routine || workout; }
};

/// What the owner of a prescription form hands it. The behaviour (and the exercise) stay the owner's and
/// outlive the form; the form writes every change into them at once.
struct PrescriptionFormSetup {
    ExerciseBehavior *behavior = nullptr;
    PrescriptionExercise exercise;
    bool isInSuperset = false;
    bool isInCircuit = false;
    std::optional<int64_t> groupSetCount;
    bool showPrescriptionSelector = false;
    bool isCoachingPlatform = true;
    /// The units of the input preview, as the settings choose them.
    std::function<std::string()> weightUnit;
    std::function<std::string()> distanceUnit;
    std::function<void(const QString &)> showSuccess;
    /// Makes the selector of saved prescriptions, which hands its choice to onSelected; needed only when the
    /// form shows the selector.
    std::function<PrescriptionSelectorViewModel *(std::function<void(const ExerciseBehavior &)> onSelected,
                                                  std::optional<QString> initialName, QObject *parent)>
        makeSelector;
};

/// The prescription form of an exercise or of a saved prescription: sets, rep range and intensity with their
/// metrics and checks, rest or EMOM round, per-set values, goals, progressive overload, the coach's
/// instruction and a preview of the athlete's inputs.
class PrescriptionFormViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The owner of the prescription makes its form.")
    Q_MOC_INCLUDE("components/pages/edit-prescription-page/set-specific-rows.list-model.h")
    Q_MOC_INCLUDE("components/pages/edit-prescription-page/prescription-selector.view-model.h")
    Q_PROPERTY(bool expanded READ isExpanded NOTIFY expandedChanged)
    Q_PROPERTY(bool showSelector READ showSelector CONSTANT)
    Q_PROPERTY(movara::PrescriptionSelectorViewModel *selector READ selector CONSTANT)
    Q_PROPERTY(QString selectionName READ selectionName NOTIFY changed)
    Q_PROPERTY(QString setsText READ setsText NOTIFY setsTextChanged)
    Q_PROPERTY(bool setsEnabled READ setsEnabled CONSTANT)
    Q_PROPERTY(bool supersetHintVisible READ supersetHintVisible CONSTANT)
    Q_PROPERTY(bool circuitHintVisible READ circuitHintVisible CONSTANT)
    Q_PROPERTY(QString setsQuestion READ setsQuestion NOTIFY setsQuestionChanged)
    Q_PROPERTY(bool setSpecificEnabled READ isSetSpecificEnabled NOTIFY changed)
    Q_PROPERTY(bool showRestInput READ showRestInput NOTIFY changed)
    Q_PROPERTY(bool showEmomDurationInput READ showEmomDurationInput NOTIFY changed)
    Q_PROPERTY(QVariant restValue READ restValue NOTIFY changed)
    Q_PROPERTY(QVariant emomDurationValue READ emomDurationValue NOTIFY changed)
    Q_PROPERTY(int recordKey READ recordKey NOTIFY recordChanged)
    Q_PROPERTY(QString repRangeText READ repRangeText NOTIFY textsReloaded)
    Q_PROPERTY(QString repRangeError READ repRangeError NOTIFY errorsChanged)
    Q_PROPERTY(int repRangeMetricIndex READ repRangeMetricIndex NOTIFY changed)
    Q_PROPERTY(QStringList repRangeMetricLabels READ repRangeMetricLabels CONSTANT)
    Q_PROPERTY(QVariantList repRangeMetricItems READ repRangeMetricItems CONSTANT)
    Q_PROPERTY(QString intensityText READ intensityText NOTIFY textsReloaded)
    Q_PROPERTY(QString intensityError READ intensityError NOTIFY errorsChanged)
    Q_PROPERTY(int intensityMetricIndex READ intensityMetricIndex NOTIFY changed)
    Q_PROPERTY(QStringList intensityMetricLabels READ intensityMetricLabels CONSTANT)
    Q_PROPERTY(QVariantList intensityMetricItems READ intensityMetricItems CONSTANT)
    Q_PROPERTY(movara::SetSpecificRowsModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString tableRepRangeMetricLabel READ tableRepRangeMetricLabel NOTIFY changed)
    Q_PROPERTY(QString tableIntensityMetricLabel READ tableIntensityMetricLabel NOTIFY changed)
    Q_PROPERTY(bool isEmom READ isEmom NOTIFY changed)
    Q_PROPERTY(bool useRepGoal READ useRepGoal NOTIFY changed)
    Q_PROPERTY(bool useSecondsGoal READ useSecondsGoal NOTIFY changed)
    Q_PROPERTY(bool showAddGoalButtons READ showAddGoalButtons NOTIFY changed)
    Q_PROPERTY(QString repGoalText READ repGoalText NOTIFY textsReloaded)
    Q_PROPERTY(QVariant goalValue READ goalValue NOTIFY changed)
    Q_PROPERTY(bool progressiveOverloadOn READ progressiveOverloadOn NOTIFY changed)
    Q_PROPERTY(QString coachInstructionText READ coachInstructionText NOTIFY textsReloaded)
    Q_PROPERTY(bool showCoachingSections READ showCoachingSections CONSTANT)
    Q_PROPERTY(QVariantList previewChips READ previewChips NOTIFY changed)
    Q_PROPERTY(bool bilateralHintVisible READ bilateralHintVisible NOTIFY changed)
public:
    explicit PrescriptionFormViewModel(PrescriptionFormSetup setup, QObject *parent = nullptr);
    ~PrescriptionFormViewModel() override;

    /// Another record to edit: the texts reload from it and the duration inputs start afresh. The same
    /// record again changes nothing.
    void setBehavior(ExerciseBehavior *behavior);
    ExerciseBehavior &behavior() const { return *m_setup.behavior; }

    bool isExpanded() const { return m_expanded; }
    bool showSelector() const;
    PrescriptionSelectorViewModel *selector() const { return m_selector; }
    QString selectionName() const;
    QString setsText() const { return m_setsText; }
    bool setsEnabled() const { return !groupCountApplies(); }
    bool supersetHintVisible() const { return m_setup.isInSuperset; }
    bool circuitHintVisible() const { return m_setup.isInCircuit; }
    QString setsQuestion() const { return m_setsQuestion; }
    bool isSetSpecificEnabled() const;
    bool showRestInput() const { return !isSetSpecificEnabled() && !isEmom(); }
    bool showEmomDurationInput() const { return !isSetSpecificEnabled() && isEmom(); }
    QVariant restValue() const;
    QVariant emomDurationValue() const;
    int recordKey() const { return m_recordKey; }
    QString repRangeText() const { return m_repRangeText; }
    QString repRangeError() const;
    int repRangeMetricIndex() const;
    QStringList repRangeMetricLabels() const;
    QVariantList repRangeMetricItems() const { return prescriptionTexts::metricItems(repRangeMetricLabels()); }
    QString intensityText() const { return m_intensityText; }
    QString intensityError() const;
    int intensityMetricIndex() const;
    QStringList intensityMetricLabels() const;
    QVariantList intensityMetricItems() const { return prescriptionTexts::metricItems(intensityMetricLabels()); }
    SetSpecificRowsModel *rows() const { return m_rows; }
    QString tableRepRangeMetricLabel() const;
    QString tableIntensityMetricLabel() const;
    bool isEmom() const;
    bool useRepGoal() const;
    bool useSecondsGoal() const;
    bool showAddGoalButtons() const { return !useRepGoal() && !useSecondsGoal(); }
    QString repGoalText() const { return m_repGoalText; }
    QVariant goalValue() const;
    bool progressiveOverloadOn() const;
    QString coachInstructionText() const { return m_coachInstructionText; }
    bool showCoachingSections() const { return m_setup.isCoachingPlatform; }
    QVariantList previewChips() const;
    bool bilateralHintVisible() const;

    /// The number of per-set rows.
    int64_t effectiveSetCount();

    Q_INVOKABLE void toggleExpanded();
    /// Every keystroke of the sets field. A performed exercise's logged sets change only on commit.
    Q_INVOKABLE void editSets(const QString &text);
    /// The sets field lost focus or was confirmed.
    Q_INVOKABLE void commitSets();
    /// The answer to setsQuestion: drop the logged sets that hold values, or keep them.
    Q_INVOKABLE void answerSetsQuestion(bool drop);
    Q_INVOKABLE void editRepRange(const QString &text);
    Q_INVOKABLE void chooseRepRangeMetric(int index);
    Q_INVOKABLE void editIntensity(const QString &text);
    Q_INVOKABLE void chooseIntensityMetric(int index);
    Q_INVOKABLE void editRest(const QVariant &seconds);
    Q_INVOKABLE void toggleSetSpecific();
    /// The table's header choices, for the record and every set.
    Q_INVOKABLE void chooseTableRepRangeMetric(int index);
    Q_INVOKABLE void chooseTableIntensityMetric(int index);
    Q_INVOKABLE void addSetRow();
    Q_INVOKABLE void removeSetRow();
    Q_INVOKABLE void toggleEmom();
    Q_INVOKABLE void editEmomDuration(const QVariant &seconds);
    Q_INVOKABLE void addRepGoal();
    Q_INVOKABLE void addTimeGoal();
    Q_INVOKABLE void removeRepGoal();
    Q_INVOKABLE void removeTimeGoal();
    Q_INVOKABLE void editRepGoal(const QString &text);
    Q_INVOKABLE void editTimeGoal(const QVariant &seconds);
    Q_INVOKABLE void toggleProgressiveOverload();
    Q_INVOKABLE void editCoachInstruction(const QString &text);

    /// A saved prescription chosen for the exercise: copied onto it, the texts reloaded and the success
    /// shown. Without an exercise nothing happens.
    void applyPrescription(const ExerciseBehavior &prescription);
    /// Shows the errors of every range field (the rows' included); true when none has one.
    Q_INVOKABLE bool validate();

signals:
    void expandedChanged();
    void changed();
    void setsTextChanged();
    void setsQuestionChanged();
    void textsReloaded();
    void errorsChanged();
    void recordChanged();

private:
    bool groupCountApplies() const;
    QString setsValue() const;
    std::optional<int64_t> currentRest() const;
    void writeSetCount(std::optional<int64_t> count);
    void applyLoggedSetCount(int64_t count);
    void syncSetSpecificsCount();
    void initializeSetSpecifics();
    void cleanupSetSpecifics();
    void appendCopyOfLastRow();
    void afterRowCountChange();
    void reloadTexts();
    void rebuild();

    PrescriptionFormSetup m_setup;
    SetSpecificRowsModel *m_rows = nullptr;
    PrescriptionSelectorViewModel *m_selector = nullptr;
    bool m_expanded = true;
    bool m_showErrors = false;
    QString m_setsText;
    QString m_repRangeText;
    QString m_intensityText;
    QString m_repGoalText;
    QString m_coachInstructionText;
    QString m_setsQuestion;
    std::optional<int64_t> m_pendingLoggedCount;
    int m_recordKey = 0;
};

} // namespace movara
