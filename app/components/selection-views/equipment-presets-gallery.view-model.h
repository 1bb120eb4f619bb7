#pragma once

#include "models/json.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

template <typename T> class QPromise;

namespace movara {

class EditEquipmentPresetPageViewModel;
class EquipmentPresetSelectionViewModel;
class InPlacePresetEditor;
class SnackbarHost;

/// The equipment presets on their own for the gallery: the built-in presets and one custom preset, the
/// editor page shown in place and the delete question answered by the gallery's own buttons.
class EquipmentPresetsGalleryViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("components/selection-views/equipment-preset-selection.view-model.h")
    Q_MOC_INCLUDE("components/selection-views/edit-equipment-preset-page.view-model.h")
    Q_MOC_INCLUDE("components/shared/feedback/snackbar-host.h")
    Q_PROPERTY(movara::EquipmentPresetSelectionViewModel *selection READ selection CONSTANT)
    Q_PROPERTY(movara::EditEquipmentPresetPageViewModel *editor READ editor NOTIFY editorChanged)
    Q_PROPERTY(QString question READ question NOTIFY questionChanged)
    Q_PROPERTY(movara::SnackbarHost *snackbars READ snackbars CONSTANT)
public:
    explicit EquipmentPresetsGalleryViewModel(QObject *parent = nullptr);
    ~EquipmentPresetsGalleryViewModel() override;

    EquipmentPresetSelectionViewModel *selection() const { return m_selection; }
    EditEquipmentPresetPageViewModel *editor() const;
    QString question() const { return m_question; }
    SnackbarHost *snackbars() const;

    Q_INVOKABLE void answer(bool confirmed);

signals:
    void editorChanged();
    void questionChanged();

private:
    std::shared_ptr<Json> m_presets;
    std::optional<std::string> m_selected;
    EquipmentPresetSelectionViewModel *m_selection = nullptr;
    InPlacePresetEditor *m_editor = nullptr;
    std::shared_ptr<QPromise<bool>> m_asking;
    QString m_question;
};

} // namespace movara
