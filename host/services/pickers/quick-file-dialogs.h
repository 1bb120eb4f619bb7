#pragma once

#include "host/services/pickers/file-picker.service.h"

#include <QList>
#include <QUrl>
#include <QVariantMap>

class QObject;

namespace movara::host {

/// The file dialogs drawn in the App's own window by Qt Quick's dialogs. Each waits for the user in a loop of
/// its own, as a modal dialog does; without a shown window of the App there is nobody to ask, and the answer is
/// none.
class QuickFileDialogs : public DesktopFileDialogs {
public:
    /// The object name of a dialog while it is shown, a child of the window it is drawn in.
    static constexpr const char *kDialogName = "desktopFileDialog";

    std::optional<QStringList> openFiles(const QString &title, const QStringList &filters, bool multiple) override;
    std::optional<QString> saveFile(const QString &title, const QString &suggestedName) override;
    std::optional<QString> directory(const QString &title) override;

    /// The dialog shown in a window of the program now, if any.
    static QObject *shownDialog();
};

} // namespace movara::host
