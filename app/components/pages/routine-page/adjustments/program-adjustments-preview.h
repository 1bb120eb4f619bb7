#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace movara {

class MissedWorkoutBehaviorPageViewModel;
class QuestionnaireAnswerMap;
class QuestionnaireUpdatePageNewViewModel;
class TrainingPhilosophyPageViewModel;

/// The program adjustments over a sample personal program, for a look at the pages outside the App (the
/// page preview tool) and for the view tests: every goal section tile, warm-ups and a schedule whose
/// missed-workout behaviour is set, with answers that name no training day yet. Saves, questions and
/// closes are recorded in `calls`; the unsaved-changes question answers `unsavedAnswer`.
class ProgramAdjustmentsPreview : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/pages/routine-page/questionnaire-update-new.page.h")
    Q_MOC_INCLUDE("components/pages/routine-page/missed-workout-behavior.page.h")
    Q_MOC_INCLUDE("components/pages/routine-page/training-philosophy.page.h")
    Q_PROPERTY(movara::QuestionnaireUpdatePageNewViewModel *page READ page CONSTANT)
    Q_PROPERTY(movara::MissedWorkoutBehaviorPageViewModel *missedWorkoutPage READ missedWorkoutPage CONSTANT)
    Q_PROPERTY(movara::TrainingPhilosophyPageViewModel *philosophyPage READ philosophyPage CONSTANT)
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)
    /// "save", "discard" or anything else for a dismissed question.
    Q_PROPERTY(QString unsavedAnswer MEMBER m_unsavedAnswer NOTIFY callsChanged)
public:
    explicit ProgramAdjustmentsPreview(QObject *parent = nullptr);
    ~ProgramAdjustmentsPreview() override;

    QuestionnaireUpdatePageNewViewModel *page() const { return m_page; }
    MissedWorkoutBehaviorPageViewModel *missedWorkoutPage() const { return m_missedWorkoutPage; }
    TrainingPhilosophyPageViewModel *philosophyPage() const { return m_philosophyPage; }
    QStringList calls() const { return m_calls; }

signals:
    void callsChanged();

private:
    void record(const QString &call);

    QuestionnaireUpdatePageNewViewModel *m_page = nullptr;
    QuestionnaireAnswerMap *m_philosophyAnswers = nullptr;
    MissedWorkoutBehaviorPageViewModel *m_missedWorkoutPage = nullptr;
    TrainingPhilosophyPageViewModel *m_philosophyPage = nullptr;
    QStringList m_calls;
    QString m_unsavedAnswer;
};

} // namespace movara
