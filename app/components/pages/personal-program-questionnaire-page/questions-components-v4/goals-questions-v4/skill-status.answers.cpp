#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/skill-status.answers.h"

#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/schedule-answers.h"
#include "models/services/model-services.h"

#include <algorithm>

namespace movara::goals_questions_v4 {

std::optional<int> skillStatusAnswer(const Json &answers, const char *group, const char *key)
{
    return schedule_questions_v4::intAnswer(answers, {"skillStatus", group, key});
}

bool skillStatusIsYes(const Json &answers, const char *group, const char *key)
{
    return skillStatusAnswer(answers, group, key) == 1;
}

void setSkillStatusAnswer(Json &answers, const std::string &group, const std::string &key, int index)
{
    if (!answers.is_object())
        answers = Json::object();
    Json &status = answers["skillStatus"];
    if (!status.is_object())
        status = Json::object();
    Json &section = status[group];
    if (!section.is_object())
        section = Json::object();
    section[key] = index;
}

bool skillsContainAny(const Json &answers, std::initializer_list<const char *> skills)
{
    if (!answers.is_object())
        return false;
    const auto priorities = answers.find("priorities");
    if (priorities == answers.end() || !priorities->is_object())
        return false;
    const auto chosen = priorities->find("skills");
    if (chosen == priorities->end() || !chosen->is_array())
        return false;
    return std::any_of(chosen->begin(), chosen->end(), [&](const Json &value) {
        return value.is_string() && std::any_of(skills.begin(), skills.end(), [&](const char *skill) {
                   return value.get_ref<const std::string &>() == skill;
               });
    });
}

QVariantMap levelQuestionRow(const Json &answers, const char *group, const char *key, const char *textKey,
                             const char *image, const char *kind)
{
    return QVariantMap{{"group", QString::fromLatin1(group)},
                       {"key", QString::fromLatin1(key)},
                       {"text", QString::fromStdString(services::text(textKey))},
                       {"imageUrl", QString::fromLatin1(image)},
                       {"selectedIndex", skillStatusAnswer(answers, group, key).value_or(-1)},
                       {"kind", QString::fromLatin1(kind)}};
}

} // namespace movara::goals_questions_v4
