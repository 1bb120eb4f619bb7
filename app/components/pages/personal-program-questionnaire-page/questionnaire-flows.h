#pragma once

#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-program-questionnaire-v4.flow.h"
#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-questionnaire-v4.pages.h"
#include "components/pages/questionnaire-page/program-questionnaire.page-rework.h"
#include "components/pages/questionnaire-page/questionnaire.page.h"

#include <QObject>

namespace movara {

/// The flow of this kind on the given starting answers, with a `pager` property for the questionnaire page;
/// null for a kind whose flow lives in a module of its own (the mobility edition's). The main flow reads the
/// personal program with `readProgramQuestionnaire` before it starts, when given; the other flows take the
/// program's answers from the sources.
QObject *makeQuestionnaireFlow(QuestionnaireFlowKind kind, const quillon_questionnaire_v4::StartingAnswerSources &sources,
                               ProgramQuestionnaireServices services,
                               const QuillonProgramQuestionnaireV4::ProgramQuestionnaireRead &readProgramQuestionnaire = {});

} // namespace movara
