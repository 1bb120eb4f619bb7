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

/// A program questionnaire of an edition: holds its starting answers in the one answer map that its pager
/// and every page share, and hands the pager its page list for the answers as they stand on each build.
class ProgramQuestionnaireFlow : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("blocs/questionnaire-answer-map.h")
    QML_ANONYMOUS
    Q_PROPERTY(movara::ProgramQuestionnairePageState *pager READ pager CONSTANT)
    Q_PROPERTY(movara::QuestionnaireAnswerMap *questionnaire READ questionnaire CONSTANT)
public:
    using PageList = std::function<std::vector<QuestionnairePageEntry>(const Json &answers)>;

    ProgramQuestionnaireFlow(Json startingAnswers, std::optional<std::string> uid, PageList pages,
                             ProgramQuestionnaireServices services, QObject *parent = nullptr);
    ~ProgramQuestionnaireFlow() override;

    ProgramQuestionnairePageState *pager() const { return m_pager.get(); }
    QuestionnaireAnswerMap *questionnaire() const { return m_questionnaire.get(); }

private:
    std::unique_ptr<QuestionnaireAnswerMap> m_questionnaire;
    std::unique_ptr<ProgramQuestionnairePageState> m_pager;
};

} // namespace movara
