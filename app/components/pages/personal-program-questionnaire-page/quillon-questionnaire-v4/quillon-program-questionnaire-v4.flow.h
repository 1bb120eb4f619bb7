#pragma once

#include "components/pages/personal-program-questionnaire-page/program-questionnaire.flow.h"
#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-questionnaire-v4.pages.h"

#include <QtQml/qqmlregistration.h>

namespace movara {

/// The main program questionnaire: chooses and corrects its starting answers once and asks the page list of
/// the answers as they stand on each build.
class QuillonProgramQuestionnaireV4 : public ProgramQuestionnaireFlow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the questionnaire route makes its flow")
public:
    QuillonProgramQuestionnaireV4(const quillon_questionnaire_v4::StartingAnswerSources &sources,
                                  ProgramQuestionnaireServices services, QObject *parent = nullptr);
};

} // namespace movara
