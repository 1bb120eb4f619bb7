#pragma once

#include "models/json.h"

#include <QObject>

#include <functional>

namespace movara {

class QuestionnaireAnswerMap;

/// The answers a nutrition program page opens on: a copy of the opener's, whose every change (its editor's
/// save, the only writer) goes to `onSave` so that the opener can store the edited questionnaire.
QuestionnaireAnswerMap *makeNutritionProgramAnswers(const Json &answers, std::function<void(const Json &)> onSave,
                                                    QObject *parent = nullptr);

} // namespace movara
