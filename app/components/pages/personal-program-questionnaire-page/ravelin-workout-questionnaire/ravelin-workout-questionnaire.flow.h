#pragma once

#include "components/pages/questionnaire-page/program-questionnaire.page-rework.h"
#include "models/json.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

class QuestionnaireAnswerMap;
class Routine;

/// What the workout questionnaire uses beyond its pager: the generator, the workout library and the way to
/// the generated routine.
struct RavelinWorkoutServices {
    /// The pager's services; its dialogs also ask for a sign-in and show the generation's progress and errors.
    ProgramQuestionnaireServices pager;
    /// Generates one workout from the answers.
    std::function<QFuture<Routine>(const Json &answers)> generateWorkout;
    /// Puts the routine into the signed-in user's workout library.
    std::function<QFuture<void>(const Routine &routine)> saveRoutine;
    /// The lead life-cycle event "workout_generated" of the signed-in user; not awaited.
    std::function<void(const std::string &uid)> addWorkoutGeneratedEvent;
    std::function<void(const QString &message)> showSuccess;
    /// Opens the routine's detail page above the questionnaire.
    std::function<void(const std::string &routineId)> openRoutine;
};

/// The workout generator's questionnaire: a short flow over the answers it is given (goals, equipment,
/// readiness, skills and the workout's lengths) whose last page, instead of making a program, has one
/// workout generated, saves it to the user's library and opens it. A user who is not signed in is asked to
/// sign in first; a failed generation keeps every answer, so that the last page can be continued again.
class RavelinWorkoutQuestionnaire : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("blocs/questionnaire-answer-map.h")
    QML_ELEMENT
    QML_UNCREATABLE("the workout generator page makes its questionnaire")
    Q_PROPERTY(movara::ProgramQuestionnairePageState *pager READ pager CONSTANT)
    Q_PROPERTY(movara::QuestionnaireAnswerMap *questionnaire READ questionnaire CONSTANT)
    Q_PROPERTY(bool isGenerating READ isGenerating NOTIFY isGeneratingChanged)
public:
    RavelinWorkoutQuestionnaire(std::optional<std::string> uid, Json answers, RavelinWorkoutServices services,
                                QObject *parent = nullptr);
    ~RavelinWorkoutQuestionnaire() override;

    ProgramQuestionnairePageState *pager() const { return m_pager.get(); }
    QuestionnaireAnswerMap *questionnaire() const { return m_questionnaire.get(); }
    bool isGenerating() const { return m_isGenerating; }

    /// The last page's continue: sign-in when needed, the answers onto the user, generation, library, routine.
    void generate();

signals:
    void isGeneratingChanged();

private:
    std::optional<std::string> signedInUid() const;
    void saveAnswersThenGenerate();
    void runGenerator();
    void onGenerated(const Routine &routine);
    void failGeneration(const std::exception &error);
    void setGenerating(bool generating);

    RavelinWorkoutServices m_services;
    std::unique_ptr<QuestionnaireAnswerMap> m_questionnaire;
    std::unique_ptr<ProgramQuestionnairePageState> m_pager;
    bool m_isGenerating = false;
};

} // namespace movara
