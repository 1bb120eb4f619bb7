#pragma once

#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-questionnaire-v4.pages.h"
#include "components/pages/questionnaire-page/questionnaire.flow.h"

#include <vector>

namespace movara::tolvern_questionnaire {

/// The mobility questionnaire's starting answers, a new map on every call, so that a run that starts from
/// them never shows the answers of an earlier run (another client's): adjustable, a schedule of no chosen
/// days and the fourth duration, and equipment of one household item.
Json startingQuestionnaire();

/// The answers the mobility questionnaire starts from, always a copy of its source: the override; else, for
/// the signed-in user's own questionnaire, the personal program's questionnaire or the device's; else the
/// starting answers. The result is already corrected.
Json tolvernStartingAnswers(const quillon_questionnaire_v4::StartingAnswerSources &sources);

/// Brings stored answers up to date: an equipment list of the older form becomes the map form (the names
/// kept), and any other equipment that is no map, an absent one included, an empty map.
void questionnaireDataCorrection(Json &answers);

/// The ten pages, the same for every answer: the introduction, gender, the methods' explanation, goals, the
/// areas' priorities, joint conditions, sports, skills, equipment and the schedule.
std::vector<QuestionnairePageEntry> tolvernQuestionnairePages(const Json &answers);

} // namespace movara::tolvern_questionnaire

namespace movara {

/// The mobility edition's program questionnaire.
class TolvernProgramQuestionnairePage : public QuestionnaireFlow {
    Q_OBJECT
public:
    TolvernProgramQuestionnairePage(const quillon_questionnaire_v4::StartingAnswerSources &sources,
                                    ProgramQuestionnaireServices services, QObject *parent = nullptr);
};

} // namespace movara
