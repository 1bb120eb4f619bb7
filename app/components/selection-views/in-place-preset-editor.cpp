#include "components/selection-views/in-place-preset-editor.h"

#include "components/selection-views/edit-equipment-preset-page.view-model.h"
#include "components/shared/feedback/snackbar-host.h"

#include <QPromise>

namespace movara {

InPlacePresetEditor::InPlacePresetEditor(std::vector<EquipmentCategory> categories, QObject *parent)
    : QObject(parent), m_categories(std::move(categories)), m_snackbars(new SnackbarHost(this))
{
}

InPlacePresetEditor::~InPlacePresetEditor()
{
    // Gone with the host: an open editor answers none, and nobody is told of the editor going.
    if (m_editing) {
        m_editing->addResult(std::nullopt);
        m_editing->finish();
    }
}

QFuture<std::optional<Json>> InPlacePresetEditor::open(const Json &preset, bool isDefault, bool isNew)
{
    if (m_editing)
        close(std::nullopt);
    m_editing = std::make_shared<QPromise<std::optional<Json>>>();
    m_editing->start();
    EditEquipmentPresetPageViewModel::Services page;
    page.close = [this](std::optional<Json> saved) { close(std::move(saved)); };
    page.showSnackbar = [this](const QString &message) { m_snackbars->showMessage(message); };
    m_editor = new EditEquipmentPresetPageViewModel(preset, isDefault, isNew, m_categories, std::move(page), this);
    emit editorChanged();
    return m_editing->future();
}

void InPlacePresetEditor::close(std::optional<Json> saved)
{
    // The editor called us: it goes once its own call has returned.
    const auto editing = std::move(m_editing);
    if (m_editor) {
        m_editor->deleteLater();
        m_editor = nullptr;
        emit editorChanged();
    }
    if (editing) {
        editing->addResult(std::move(saved));
        editing->finish();
    }
}

} // namespace movara
