#pragma once

#include "models/json.h"

#include <QFuture>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace movara {

/// The built-in equipment presets, recognised by their exact names, and what a preset row shows.
namespace equipmentpresets {
bool isDefaultPreset(const std::optional<std::string> &name);
/// The Material icon name of the row.
QString presetIcon(const std::optional<std::string> &name);
QString presetDisplayName(const std::optional<std::string> &name);
QString presetSubtitle(const Json &preset);
/// The list "Reset" restores for a built-in preset; empty for any other name.
std::vector<std::string> defaultEquipmentOf(const std::string &name);
std::optional<std::string> presetName(const Json &preset);
/// A missing or empty "equipments" reads as none.
std::vector<std::string> presetEquipments(const Json &preset);
} // namespace equipmentpresets

/// The equipment presets of a training place: pick one, and edit, add and delete presets. The list is the
/// owner's and is changed in place; picking or editing the picked preset tells the owner.
class EquipmentPresetSelectionViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the view that shows equipment presets.")
    /// [{name, subtitle, icon, selected, canDelete}] in list order.
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    Q_PROPERTY(bool showEditButton READ showEditButton CONSTANT)
    Q_PROPERTY(bool allowCustomPresets READ allowCustomPresets CONSTANT)
public:
    struct Services {
        /// Opens the editor page; answers the saved map, none when the user went back.
        std::function<QFuture<std::optional<Json>>(const Json &preset, bool isDefault, bool isNew)> openEditor;
        /// Asks with the confirmation dialog; answers whether the user confirmed.
        std::function<QFuture<bool>(const QString &title, const QString &description)> confirm;
    };
    struct Options {
        std::optional<std::string> selectedPreset;
        std::function<void(const Json &preset)> onPresetSelected;
        bool showEditButton = true;
        bool allowCustomPresets = true;
    };

    EquipmentPresetSelectionViewModel(std::shared_ptr<Json> presets, Options options, Services services,
                                      QObject *parent = nullptr);

    QVariantList items() const;
    bool showEditButton() const { return m_options.showEditButton; }
    bool allowCustomPresets() const { return m_options.allowCustomPresets; }
    const Json &presets() const { return *m_presets; }
    /// The owner stored another selection.
    void setSelectedPreset(std::optional<std::string> name);

    Q_INVOKABLE void select(int index);
    Q_INVOKABLE void edit(int index);
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void addCustomPreset();

signals:
    void itemsChanged();

private:
    bool validIndex(int index) const;

    std::shared_ptr<Json> m_presets;
    Options m_options;
    Services m_services;
};

} // namespace movara
