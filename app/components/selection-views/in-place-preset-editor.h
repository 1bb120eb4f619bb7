#pragma once

#include "models/equipment-category.model.h"
#include "models/json.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

template <typename T> class QPromise;

namespace movara {

class EditEquipmentPresetPageViewModel;
class SnackbarHost;

/// The equipment preset editor shown in place of the view that asked for it, for hosts without a route of
/// their own for it: `editor` is set while it shows, and the answer settles with the saved preset or with
/// none when the user went back.
class InPlacePresetEditor : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("components/selection-views/edit-equipment-preset-page.view-model.h")
    Q_MOC_INCLUDE("components/shared/feedback/snackbar-host.h")
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view that shows equipment presets.")
    Q_PROPERTY(movara::EditEquipmentPresetPageViewModel *editor READ editor NOTIFY editorChanged)
    /// Where the editor's messages show (a name is required): the host puts a snack-bar layer over it.
    Q_PROPERTY(movara::SnackbarHost *snackbars READ snackbars CONSTANT)
public:
    explicit InPlacePresetEditor(std::vector<EquipmentCategory> categories, QObject *parent = nullptr);
    ~InPlacePresetEditor() override;

    EditEquipmentPresetPageViewModel *editor() const { return m_editor; }
    SnackbarHost *snackbars() const { return m_snackbars; }

    /// Shows the editor for the preset; a second call while one shows answers none for the first.
    QFuture<std::optional<Json>> open(const Json &preset, bool isDefault, bool isNew);

signals:
    void editorChanged();

private:
    void close(std::optional<Json> saved);

    std::vector<EquipmentCategory> m_categories;
    EditEquipmentPresetPageViewModel *m_editor = nullptr;
    std::shared_ptr<QPromise<std::optional<Json>>> m_editing;
    SnackbarHost *m_snackbars = nullptr;
};

} // namespace movara
