#pragma once

#include "models/equipment-category.model.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The categories put first: those whose questionnaire category is among the tags, then those without one,
/// then the rest, each group in the configured order. Without tags the configured order stays.
std::vector<EquipmentCategory> orderedEquipmentCategories(std::vector<EquipmentCategory> categories,
                                                          const std::optional<std::vector<std::string>> &tags);

/// The equipment picker over the remotely configured categories ("Configs/equipment-selection"): the
/// categories at once when the process holds them, else three placeholder cards while they load and an
/// error view with Retry when nothing could be loaded. Catalogue pictures come from the product catalogue,
/// which loads beside it. A tap reports the name to the owner, who changes the selection and calls refresh().
class DynamicEquipmentSelectionViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page that shows the remotely configured equipment.")
    Q_PROPERTY(bool showPlaceholders READ showPlaceholders NOTIFY changed)
    Q_PROPERTY(bool showError READ showError NOTIFY changed)
    /// The category cards in their order (see equipmentCategorieCard); empty while placeholders or the error show.
    /// They change with the loaded documents only: a tap changes selectedEquipment, so that the tiles, and the
    /// one with the keyboard's focus, stay.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
    Q_PROPERTY(QStringList selectedEquipment READ selectedEquipment NOTIFY selectionChanged)
    /// The three placeholder cards, drawn in the loading style.
    Q_PROPERTY(QVariantList placeholders READ placeholders CONSTANT)
public:
    struct Options {
        std::function<std::vector<std::string>()> selection;
        std::function<void(const std::string &name)> onEquipmentChanged;
        std::optional<std::vector<std::string>> equipmentCategories;
    };

    explicit DynamicEquipmentSelectionViewModel(Options options, QObject *parent = nullptr);

    bool showPlaceholders() const;
    bool showError() const;
    QVariantList categories() const;
    QVariantList placeholders() const;
    QStringList selectedEquipment() const;

    Q_INVOKABLE void onEquipmentChanged(const QString &name);
    /// Reads both documents again, also when they are held.
    Q_INVOKABLE void retry();
    /// The owner's selection changed.
    void refresh() { emit selectionChanged(); }

signals:
    void changed();
    void selectionChanged();

private:
    void load(bool force);

    Options m_options;
    /// Loads started and not yet finished; two per load.
    int m_pending = 0;
};

} // namespace movara
