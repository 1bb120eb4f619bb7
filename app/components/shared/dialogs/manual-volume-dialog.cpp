#include "components/shared/dialogs/manual-volume-dialog.h"

#include "components/shared/dialogs/common-dialogs.h"

namespace movara {

questionnaire::AskOverwriteManualVolume askOverwriteManualVolume(CommonDialogs &dialogs)
{
    return [&dialogs](const questionnaire::ManualVolumePrompt &prompt) {
        const auto text = [](const std::string &value) { return QString::fromStdString(value); };
        return dialogs.showMarkdownConfirmDialog(text(prompt.description), text(prompt.title),
                                                 {DialogButton{text(prompt.keep), DialogButtonStyle::Plain, false},
                                                  DialogButton{text(prompt.overwrite), DialogButtonStyle::Emphasised, true}});
    };
}

} // namespace movara
