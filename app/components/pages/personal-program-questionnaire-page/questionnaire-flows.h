#pragma once

#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-questionnaire-v4.pages.h"
#include "components/pages/questionnaire-page/program-questionnaire.page-rework.h"
#include "components/pages/questionnaire-page/questionnaire.page.h"

#include <QObject>

namespace movara {

/// The flow of this kind on the given starting answers, with a `pager` property for the questionnaire page;
/// null for a kind whose flow is not part of the App.
QObject *makeQuestionnaireFlow(QuestionnaireFlowKind kind, const quillon_questionnaire_v4::StartingAnswerSources &sources,
                               ProgramQuestionnaireServices services);

} // namespace movara
