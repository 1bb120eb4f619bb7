#pragma once

#include "components/pages/ability-config-page/collapsible-editor.view-model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace movara {

class DialogStack;
class ExercisePrescription;
class ProgrammingInputsViewModel;
class Texts;

/// The inputs of one value dialog of the prescription editor: the behaviour for dynamic exercises and, for
/// the rep range and the intensity, the one for static exercises; absent behaviours have none.
class PrescriptionValueDialogViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The prescription editor opens its value dialogs.")
    Q_MOC_INCLUDE("components/pages/edit-prescription-page/programming-inputs.view-model.h")
    Q_PROPERTY(int kind READ kind CONSTANT)
    Q_PROPERTY(QString dynamicHeading READ dynamicHeading CONSTANT)
    Q_PROPERTY(QString staticHeading READ staticHeading CONSTANT)
    Q_PROPERTY(movara::ProgrammingInputsViewModel *dynamicInputs READ dynamicInputs CONSTANT)
    Q_PROPERTY(movara::ProgrammingInputsViewModel *staticInputs READ staticInputs CONSTANT)
public:
    enum Kind { RepRange, Goal, Intensity };
    Q_ENUM(Kind)

    PrescriptionValueDialogViewModel(Kind kind, QString dynamicHeading, QString staticHeading,
                                     ProgrammingInputsViewModel *dynamicInputs, ProgrammingInputsViewModel *staticInputs,
                                     QObject *parent = nullptr);

    int kind() const { return m_kind; }
    /// Empty for the goal, which has no sections.
    QString dynamicHeading() const { return m_dynamicHeading; }
    QString staticHeading() const { return m_staticHeading; }
    ProgrammingInputsViewModel *dynamicInputs() const { return m_dynamicInputs; }
    ProgrammingInputsViewModel *staticInputs() const { return m_staticInputs; }

private:
    Kind m_kind;
    QString m_dynamicHeading;
    QString m_staticHeading;
    ProgrammingInputsViewModel *m_dynamicInputs;
    ProgrammingInputsViewModel *m_staticInputs;
};

/// The value pills of an ability's prescription with their rest steps and dialogs. Every change lands in
/// the host's prescription at once and marks the configuration's behaviour as set by hand.
class AbilityPrescriptionConfigViewModel : public CollapsibleEditorViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The settings card makes the prescription editor of its configuration.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString restText READ restText NOTIFY changed)
    Q_PROPERTY(bool canStepRest READ canStepRest NOTIFY changed)
    Q_PROPERTY(bool showRepRange READ showRepRange NOTIFY changed)
    Q_PROPERTY(QString repRangeText READ repRangeText NOTIFY changed)
    Q_PROPERTY(bool showGoal READ showGoal NOTIFY changed)
    Q_PROPERTY(QString goalText READ goalText NOTIFY changed)
    Q_PROPERTY(QString goalLabel READ goalLabel NOTIFY changed)
    Q_PROPERTY(QString intensityText READ intensityText NOTIFY changed)
public:
    /// The prescription and the mark stay the host's; onChanged is its rebuild request.
    AbilityPrescriptionConfigViewModel(ExercisePrescription *prescription, std::optional<bool> *isManualBehavior,
                                       QString title, std::function<void()> onChanged, DialogStack *dialogs,
                                       Texts &texts, QObject *parent = nullptr);
    ~AbilityPrescriptionConfigViewModel() override;

    QString title() const { return m_title; }
    QString restText() const;
    bool canStepRest() const;
    bool showRepRange() const;
    QString repRangeText() const;
    bool showGoal() const;
    QString goalText() const;
    QString goalLabel() const;
    QString intensityText() const;

    Q_INVOKABLE void stepRestDown();
    Q_INVOKABLE void stepRestUp();
    Q_INVOKABLE void openRestDialog();
    Q_INVOKABLE void openRepRangeDialog();
    Q_INVOKABLE void openGoalDialog();
    Q_INVOKABLE void openIntensityDialog();

private:
    void markManual();
    void rebuild();
    void openValueDialog(PrescriptionValueDialogViewModel::Kind kind);

    ExercisePrescription *m_prescription;
    std::optional<bool> *m_isManualBehavior;
    QString m_title;
    std::function<void()> m_onChanged;
    QPointer<DialogStack> m_dialogs;
    Texts &m_texts;
};

} // namespace movara
