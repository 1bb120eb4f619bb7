#include "components/pages/manage-schedule-page/skip-to-day-explanation.h"

#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"

namespace movara {

QFuture<std::optional<bool>> showSkipToDayDialogExplanation(CommonDialogs &dialogs)
{
    auto *texts = Texts::instance().program();
    return dialogs.showConfirmDialog(texts->skipForwardExplanation(), texts->skipForwardInProgram(),
                                     {DialogButton{texts->cancel(), DialogButtonStyle::Plain, false},
                                      DialogButton{texts->selectDay(), DialogButtonStyle::Emphasised, true}});
}

} // namespace movara
