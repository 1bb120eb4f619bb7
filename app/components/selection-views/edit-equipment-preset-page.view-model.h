#pragma once

#include "models/equipment-category.model.h"
#include "models/json.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace movara {

/// The page on which one equipment preset's name and equipment are edited. A built-in preset keeps its
/// name and can be reset to its list; a custom one needs a name that is not blank. Nothing reaches the
/// owner's list until Save.
class EditEquipmentPresetPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the equipment preset list.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool isDefault READ isDefault CONSTANT)
    /// The built-in preset's shown name, for its info card.
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    /// [{title, rows: [{name, checked, picture}]}].
    Q_PROPERTY(QVariantList equipmentSections READ equipmentSections NOTIFY equipmentChanged)
    Q_PROPERTY(QStringList selectedEquipment READ selectedEquipment NOTIFY equipmentChanged)
public:
    struct Services {
        /// Closes the page with the saved map, or with none for going back.
        std::function<void(std::optional<Json> saved)> close;
        std::function<void(const QString &message)> showSnackbar;
    };

    EditEquipmentPresetPageViewModel(Json preset, bool isDefault, bool isNew, std::vector<EquipmentCategory> categories,
                                     Services services, QObject *parent = nullptr);

    QString title() const;
    bool isDefault() const { return m_isDefault; }
    QString displayName() const;
    QString name() const { return m_name; }
    void setName(const QString &name);
    QVariantList equipmentSections() const;
    QStringList selectedEquipment() const;
    const std::vector<std::string> &working() const { return m_selectedEquipment; }

    Q_INVOKABLE void toggleEquipment(const QString &name);
    Q_INVOKABLE void resetToDefault();
    Q_INVOKABLE void save();
    Q_INVOKABLE void back();

signals:
    void nameChanged();
    void equipmentChanged();

private:
    Json m_preset;
    bool m_isDefault;
    bool m_isNew;
    std::vector<EquipmentCategory> m_categories;
    Services m_services;
    QString m_name;
    std::vector<std::string> m_selectedEquipment;
};

} // namespace movara
