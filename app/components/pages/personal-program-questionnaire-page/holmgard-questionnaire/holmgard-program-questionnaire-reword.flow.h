#pragma once

#include "components/pages/questionnaire-page/questionnaire.flow.h"
#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-questionnaire-v4.pages.h"

#include <QtQml/qqmlregistration.h>

namespace movara {

/// The Holmgard edition's questionnaire. It takes its starting answers once by the main questionnaire's
/// rules: always a copy, never another user's answers.
class HolmgardProgramQuestionnaireReword : public QuestionnaireFlow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the questionnaire route makes its flow")
public:
    HolmgardProgramQuestionnaireReword(const quillon_questionnaire_v4::StartingAnswerSources &sources,
                                       ProgramQuestionnaireServices services, QObject *parent = nullptr);
};

} // namespace movara
