#pragma once

#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-questionnaire-v4.pages.h"
#include "components/pages/questionnaire-page/program-questionnaire.page-rework.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace movara {

class QuestionnaireAnswerMap;

/// The main program questionnaire: chooses and corrects its starting answers once, holds them in the one
/// answer map that its pager and every page share, and hands the pager the page list of the answers as they
/// stand on each build.
class QuillonProgramQuestionnaireV4 : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("blocs/questionnaire-answer-map.h")
    QML_ELEMENT
    QML_UNCREATABLE("the questionnaire route makes its flow")
    Q_PROPERTY(movara::ProgramQuestionnairePageState *pager READ pager CONSTANT)
    Q_PROPERTY(movara::QuestionnaireAnswerMap *questionnaire READ questionnaire CONSTANT)
public:
    QuillonProgramQuestionnaireV4(const quillon_questionnaire_v4::StartingAnswerSources &sources,
                                  ProgramQuestionnaireServices services, QObject *parent = nullptr);
    ~QuillonProgramQuestionnaireV4() override;

    ProgramQuestionnairePageState *pager() const { return m_pager.get(); }
    QuestionnaireAnswerMap *questionnaire() const { return m_questionnaire.get(); }

private:
    std::unique_ptr<QuestionnaireAnswerMap> m_questionnaire;
    std::unique_ptr<ProgramQuestionnairePageState> m_pager;
};

} // namespace movara
