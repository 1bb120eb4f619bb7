#pragma once

#include "models/json.h"

#include <QFuture>

#include <optional>
#include <string>

namespace movara {

/// Makes the personal program that a finished questionnaire asks for: generates it, opens it for review
/// and settles when the review closes, with true when the user saved the program and false when they left
/// without saving. Fails as the generator does; a server function's failure keeps its code.
class IQuestionnaireProgramCreation {
public:
    virtual ~IQuestionnaireProgramCreation() = default;
    virtual QFuture<bool> createPersonalProgram(const std::optional<Json> &exercisePreferenceStatus,
                                                const Json &questionnaire, const std::optional<std::string> &uid) = 0;
    /// Whether the creation shows its own progress while it generates. The questionnaire's spinner
    /// otherwise covers the whole creation, the review included, which is right only where nothing is
    /// reviewed on screen.
    virtual bool showsOwnProgress() const { return false; }
};

/// The creation where no generator can be reached: every call fails with the code "unavailable", so that a
/// questionnaire ends in its error dialog with the answers kept.
class UnavailableQuestionnaireProgramCreation : public IQuestionnaireProgramCreation {
public:
    QFuture<bool> createPersonalProgram(const std::optional<Json> &exercisePreferenceStatus, const Json &questionnaire,
                                        const std::optional<std::string> &uid) override;
};

} // namespace movara
