#pragma once

#include "components/pages/questionnaire-page/questionnaire-page-entry.h"
#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara::quillon_questionnaire_v4 {

/// Where the main program questionnaire may take its starting answers from, as they stand when it opens.
struct StartingAnswerSources {
    /// The answers handed over by whoever opened the questionnaire.
    std::optional<Json> questionnaireOverride;
    /// The user the program is made for; none is the signed-in user.
    std::optional<std::string> uid;
    /// The signed-in user; none when nobody is signed in.
    std::optional<std::string> signedInUid;
    /// The questionnaire of the signed-in user's cached personal program; null without one.
    const Json *personalProgramQuestionnaire = nullptr;
    /// The questionnaire kept on the device; null without one.
    const Json *localQuestionnaire = nullptr;
};

/// Whether the questionnaire is the signed-in user's own (no uid, or the signed-in user's).
bool isForLoggedInUser(const StartingAnswerSources &sources);

/// Whether the starting answers may come from the signed-in user's personal program: no override, the
/// user's own questionnaire and somebody signed in. Only then is the program worth reading first.
bool mayStartFromPersonalProgram(const StartingAnswerSources &sources);

/// The answers the questionnaire starts from, always a copy of its source, so that a questionnaire left
/// half-way changes neither the cached program nor the device's answers: the override; else, for the
/// signed-in user's own questionnaire, the personal program's questionnaire or the local one; never another
/// user's; and when none of these is a map, the default answers. The result is already corrected.
Json startingAnswers(const StartingAnswerSources &sources);

/// Brings stored answers up to date: an equipment list of the older form becomes the map form (the names
/// kept), any other non-map equipment an empty map, and a missing "schedule" an empty map.
void questionnaireDataCorrection(Json &answers);

/// The page list of the main program questionnaire for the answers as they stand, in order: the
/// introduction, body data, experience (and injuries), the goals with their follow-ups, nutrition,
/// equipment with its follow-up and warning, the exercise block the equipment calls for (with the skill
/// level pages), and the schedule pages.
std::vector<QuestionnairePageEntry> quillonQuestionnairePages(const Json &answers);

} // namespace movara::quillon_questionnaire_v4
