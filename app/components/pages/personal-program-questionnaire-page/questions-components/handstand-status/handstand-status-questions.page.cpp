#include "components/pages/personal-program-questionnaire-page/questions-components/handstand-status/handstand-status-questions.page.h"

#include "blocs/questionnaire-answer-map.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "models/services/model-services.h"

#include <QVariantMap>

namespace movara::handstand_status {

namespace {

struct HandstandLevelQuestion {
    const char *key;
    const char *textKey;
    const char *image;
    bool defaultImage;
};

const HandstandLevelQuestion kHandstandLevelQuestions[] = {
    {"canFreestand10Sec", "canFreestand10Sec", "/efa2ab79-97cd-4c8a-b849-e9726f627b77/thumbnail.jpg", false},
    {"canHoldAgainstWall45Sec", "canHoldAgainstWall45Sec", "/assets/images/jump.webp", true},
    {"canKickupAgainstWall", "canKickupAgainstWall", "/assets/images/jump.webp", true},
    {"canBail", "canBailOut", "/assets/images/jump.webp", true},
};

const Json *handstandStatusAnswer(const Json &answers, const char *key)
{
    if (!answers.is_object())
        return nullptr;
    const auto status = answers.find("status");
    if (status == answers.end() || !status->is_object())
        return nullptr;
    const auto value = status->find(key);
    return value == status->end() ? nullptr : &*value;
}

} // namespace

bool canFreestand10Sec(const Json &answers)
{
    const Json *value = handstandStatusAnswer(answers, "canFreestand10Sec");
    return value && value->is_number() && value->get<double>() == 1;
}

bool answeredValid(const Json &answers)
{
    if (canFreestand10Sec(answers))
        return true;
    for (const char *key : {"canHoldAgainstWall45Sec", "canKickupAgainstWall", "canBail"}) {
        const Json *value = handstandStatusAnswer(answers, key);
        if (!value || value->is_null())
            return false;
    }
    return true;
}

HandstandStatusQuestionsPageState::HandstandStatusQuestionsPageState(QObject *parent) : QuestionnaireInputPage(parent)
{
    connect(this, &QuestionnaireInputPage::questionnaireChanged, this, [this] {
        if (QuestionnaireAnswerMap *answers = questionnaire())
            connect(answers, &QuestionnaireAnswerMap::changed, this, &HandstandStatusQuestionsPageState::changed,
                    Qt::UniqueConnection);
        emit changed();
    });
}

const Json &HandstandStatusQuestionsPageState::map() const
{
    static const Json empty = Json::object();
    return questionnaire() ? questionnaire()->answers() : empty;
}

QVariantList HandstandStatusQuestionsPageState::questions() const
{
    QVariantList rows;
    for (const HandstandLevelQuestion &question : kHandstandLevelQuestions)
        rows.append(QVariantMap{
            {"key", QString::fromLatin1(question.key)},
            {"text", QString::fromStdString(
                         services::text(std::string("questionnaire.brisade.statusQuestions.") + question.textKey))},
            {"imageUrl", QString::fromLatin1(question.image)},
            {"defaultImage", question.defaultImage},
            {"selectedIndex", storedOptionIndex(handstandStatusAnswer(map(), question.key), 3)}});
    return rows;
}

bool HandstandStatusQuestionsPageState::canFreestand10Sec() const
{
    return handstand_status::canFreestand10Sec(map());
}

void HandstandStatusQuestionsPageState::answer(const QString &key, int index)
{
    QuestionnaireAnswerMap *answers = questionnaire();
    if (!answers)
        return;
    answers->edit([&](Json &map) {
        if (!map.is_object())
            map = Json::object();
        Json &status = map["status"];
        if (!status.is_object())
            status = Json::object();
        status[key.toStdString()] = index;
    });
    if (answeredValid(answers->answers()))
        goNext();
}

void HandstandStatusQuestionsPageState::goNext() const
{
    if (QuestionnairePageActions *moves = actions(); moves && moves->hasNext())
        moves->next();
}

bool HandstandStatusQuestionsPageState::isAnswered() const
{
    return answeredValid(map());
}

} // namespace movara::handstand_status
