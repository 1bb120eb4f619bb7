#pragma once

namespace movara {

/// The personal-program questionnaire flows, one per edition family.
enum class QuestionnaireFlowKind {
    QuillonProgramQuestionnaireV4,
    RavelinProgramQuestionnaireV4,
    BrisadeQuestionnairePage,
    HolmgardProgramQuestionnaireReword,
    TolvernProgramQuestionnairePage,
};

/// The flow that the questionnaire route of an edition (by its index) opens; throws a runtime error
/// "Unknown App ID" for an index that has no questionnaire.
QuestionnaireFlowKind questionnaireFlowForEdition(int movaraAppIdIndex);

} // namespace movara
