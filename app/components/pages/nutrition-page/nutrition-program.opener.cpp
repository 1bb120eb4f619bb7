#include "components/pages/nutrition-page/nutrition-program.opener.h"

#include "blocs/questionnaire-answer-map.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QPointer>

namespace movara {

NutritionProgramSave::NutritionProgramSave(const Json &answers, Store store, QObject *parent)
    : QObject(parent), m_answers(new QuestionnaireAnswerMap(answers.is_object() ? answers : Json::object(), this)),
      m_store(std::move(store))
{
}

void NutritionProgramSave::save(QuestionnaireAnswerMap *edited)
{
    if (!edited || m_busy)
        return;
    const Json answers = edited->answers();
    if (!m_store) {
        m_answers->setAnswers(answers);
        emit kept();
        return;
    }
    setBusy(true);
    whenDone(
        this, failedOnThrow([&] { return m_store(answers); }),
        [this, answers] {
            setBusy(false);
            m_answers->setAnswers(answers);
            emit kept();
        },
        [this](const std::exception &error) {
            log().warning(std::string("The nutrition answers were not kept: ") + error.what());
            setBusy(false);
            emit failed();
        });
}

void NutritionProgramSave::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

} // namespace movara
