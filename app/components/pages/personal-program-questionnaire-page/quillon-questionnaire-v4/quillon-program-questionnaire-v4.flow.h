#pragma once

#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-questionnaire-v4.pages.h"
#include "components/pages/questionnaire-page/program-questionnaire.page-rework.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace movara {

class QuestionnaireAnswerMap;

/// The main program questionnaire: chooses and corrects its starting answers once, holds them in the one
/// answer map that its pager and every page share, and hands the pager the page list of the answers as they
/// stand on each build. Until the starting answers are known there is neither map nor pager (`ready` false).
class QuillonProgramQuestionnaireV4 : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("blocs/questionnaire-answer-map.h")
    QML_ELEMENT
    QML_UNCREATABLE("the questionnaire route makes its flow")
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(movara::ProgramQuestionnairePageState *pager READ pager NOTIFY readyChanged)
    Q_PROPERTY(movara::QuestionnaireAnswerMap *questionnaire READ questionnaire NOTIFY readyChanged)
public:
    /// Reads the questionnaire of the signed-in user's personal program; none without a program.
    using ProgramQuestionnaireRead = std::function<QFuture<std::optional<Json>>()>;

    /// Starts from the sources as they are.
    QuillonProgramQuestionnaireV4(const quillon_questionnaire_v4::StartingAnswerSources &sources,
                                  ProgramQuestionnaireServices services, QObject *parent = nullptr);
    /// Reads the personal program first when the answers may start from it (its questionnaire in the
    /// sources is not looked at then), and starts once the read has answered; at once otherwise. A failed
    /// read starts without the program.
    QuillonProgramQuestionnaireV4(const quillon_questionnaire_v4::StartingAnswerSources &sources,
                                  const ProgramQuestionnaireRead &readProgramQuestionnaire,
                                  ProgramQuestionnaireServices services, QObject *parent = nullptr);
    ~QuillonProgramQuestionnaireV4() override;

    bool ready() const { return m_pager != nullptr; }
    ProgramQuestionnairePageState *pager() const { return m_pager.get(); }
    QuestionnaireAnswerMap *questionnaire() const { return m_questionnaire.get(); }

signals:
    void readyChanged();

private:
    void start(const quillon_questionnaire_v4::StartingAnswerSources &sources);

    ProgramQuestionnaireServices m_services;
    std::unique_ptr<QuestionnaireAnswerMap> m_questionnaire;
    std::unique_ptr<ProgramQuestionnairePageState> m_pager;
};

} // namespace movara
