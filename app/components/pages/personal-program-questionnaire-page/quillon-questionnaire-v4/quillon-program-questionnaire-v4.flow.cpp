#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-program-questionnaire-v4.flow.h"

#include "blocs/questionnaire-answer-map.h"
#include "utils/logging.h"
#include "utils/when-done.h"

namespace movara {

using quillon_questionnaire_v4::StartingAnswerSources;

QuillonProgramQuestionnaireV4::QuillonProgramQuestionnaireV4(const StartingAnswerSources &sources,
                                                             ProgramQuestionnaireServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    start(sources);
}

QuillonProgramQuestionnaireV4::QuillonProgramQuestionnaireV4(const StartingAnswerSources &sources,
                                                             const ProgramQuestionnaireRead &readProgramQuestionnaire,
                                                             ProgramQuestionnaireServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    if (!readProgramQuestionnaire || !quillon_questionnaire_v4::mayStartFromPersonalProgram(sources)) {
        start(sources);
        return;
    }
    // The sources' answers are held here while the read runs: whatever they pointed at may change meanwhile.
    struct Waiting {
        StartingAnswerSources sources;
        std::optional<Json> local;
    };
    auto waiting = std::make_shared<Waiting>(Waiting{sources, std::nullopt});
    if (sources.localQuestionnaire)
        waiting->local = *sources.localQuestionnaire;
    waiting->sources.localQuestionnaire = waiting->local ? &*waiting->local : nullptr;
    waiting->sources.personalProgramQuestionnaire = nullptr;
    whenDone(
        this, failedOnThrow([&] { return readProgramQuestionnaire(); }),
        [this, waiting](const std::optional<Json> &program) {
            StartingAnswerSources read = waiting->sources;
            read.personalProgramQuestionnaire = program ? &*program : nullptr;
            start(read);
        },
        [this, waiting](const std::exception &error) {
            log().info(std::string("Questionnaire starts without the personal program: ") + error.what());
            start(waiting->sources);
        });
}

// The pager, declared after the answer map it listens to, goes first.
QuillonProgramQuestionnaireV4::~QuillonProgramQuestionnaireV4() = default;

void QuillonProgramQuestionnaireV4::start(const StartingAnswerSources &sources)
{
    m_questionnaire = std::make_unique<QuestionnaireAnswerMap>(quillon_questionnaire_v4::startingAnswers(sources));
    m_pager = std::make_unique<ProgramQuestionnairePageState>(
        ProgramQuestionnairePageRework{.uid = sources.uid,
                                       .questionnaire = m_questionnaire.get(),
                                       .buildPages =
                                           [this](QuestionnairePageActions &) {
                                               return quillon_questionnaire_v4::quillonQuestionnairePages(
                                                   m_questionnaire->answers());
                                           }},
        m_services);
    emit readyChanged();
}

} // namespace movara
