#pragma once

#include "components/pages/questionnaire-page/program-questionnaire.page-rework.h"
#include "models/json.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class QuestionnaireAnswerMap;

/// A questionnaire flow of an edition: holds the answers it starts from in the one answer map that its
/// pager and every page share, and hands the pager the page list of the answers as they stand on each build.
class QuestionnaireFlow : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("blocs/questionnaire-answer-map.h")
    QML_ELEMENT
    QML_UNCREATABLE("the questionnaire route makes its flow")
    Q_PROPERTY(movara::ProgramQuestionnairePageState *pager READ pager CONSTANT)
    Q_PROPERTY(movara::QuestionnaireAnswerMap *questionnaire READ questionnaire CONSTANT)
public:
    using PageBuilder = std::function<std::vector<QuestionnairePageEntry>(const Json &answers)>;

    QuestionnaireFlow(Json startingAnswers, std::optional<std::string> uid, PageBuilder buildPages,
                      ProgramQuestionnaireServices services, QObject *parent = nullptr);
    ~QuestionnaireFlow() override;

    ProgramQuestionnairePageState *pager() const { return m_pager.get(); }
    QuestionnaireAnswerMap *questionnaire() const { return m_questionnaire.get(); }

private:
    std::unique_ptr<QuestionnaireAnswerMap> m_questionnaire;
    std::unique_ptr<ProgramQuestionnairePageState> m_pager;
};

} // namespace movara
