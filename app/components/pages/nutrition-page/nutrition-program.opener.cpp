#include "components/pages/nutrition-page/nutrition-program.opener.h"

#include "blocs/questionnaire-answer-map.h"

namespace movara {

QuestionnaireAnswerMap *makeNutritionProgramAnswers(const Json &answers, std::function<void(const Json &)> onSave,
                                                    QObject *parent)
{
    auto *map = new QuestionnaireAnswerMap(answers.is_object() ? answers : Json::object(), parent);
    if (onSave)
        QObject::connect(map, &QuestionnaireAnswerMap::changed, map,
                         [map, onSave = std::move(onSave)] { onSave(map->answers()); });
    return map;
}

} // namespace movara
