#pragma once

#include "components/pages/questionnaire-page/program-questionnaire.page-rework.h"

#include <memory>

namespace movara {

class IQuestionnaireProgramCreation;
class RootContext;

/// What the program questionnaires reach over the root: the device's and the signed-in user's answers, the
/// program creation with its review on the schedule page, the dialogs and the way home.
class ProgramQuestionnaires {
public:
    explicit ProgramQuestionnaires(RootContext &root);
    ~ProgramQuestionnaires();

    ProgramQuestionnaireServices services();

private:
    RootContext &m_root;
    std::shared_ptr<IQuestionnaireProgramCreation> m_creation;
};

} // namespace movara
