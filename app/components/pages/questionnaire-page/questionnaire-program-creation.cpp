#include "components/pages/questionnaire-page/questionnaire-program-creation.h"

#include "embedding/standard-method-codec.h"

namespace movara {

QFuture<bool> UnavailableQuestionnaireProgramCreation::createPersonalProgram(const std::optional<Json> &,
                                                                             const Json &,
                                                                             const std::optional<std::string> &)
{
    return QtFuture::makeExceptionalFuture<bool>(std::make_exception_ptr(embedding::PlatformException(
        "unavailable", std::string("Personal programs cannot be generated on this device yet"))));
}

} // namespace movara
