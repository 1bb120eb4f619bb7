#pragma once

#include "utils/values.h"

#include <QFuture>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The full equipment picker page over a copy of a given list: each tap toggles a name in the copy (a name
/// ticked again goes to the end). With the confirm switch the app bar offers Done, and leaving with changes
/// asks whether to drop them; without it leaving answers the edited list.
class EquipmentSelectionPageViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page that opens the equipment picker.")
    /// The edition picker's categories as cards (see equipmentCategorieCard), made once: a tap changes only
    /// selectedEquipment, so that the tiles, and the one with the keyboard's focus, stay.
    Q_PROPERTY(QVariantList categories READ categories CONSTANT)
    Q_PROPERTY(QStringList selectedEquipment READ selectedEquipment NOTIFY selectionChanged)
    Q_PROPERTY(bool showDoneAction READ showDoneAction CONSTANT)
public:
    struct Services {
        /// Closes the page with the answer: the edited list, or none.
        std::function<void(std::optional<std::vector<std::string>> answer)> close;
        /// Asks "Discard Changes"; answers whether the user confirmed.
        std::function<QFuture<bool>(const QString &title, const QString &description)> confirmDiscard;
    };

    EquipmentSelectionPageViewModel(std::vector<std::string> equipment, bool confirmChanges, MovaraAppId edition,
                                    Services services, QObject *parent = nullptr);

    QVariantList categories() const { return m_categories; }
    QStringList selectedEquipment() const;
    bool showDoneAction() const { return m_confirmChanges; }
    const std::vector<std::string> &selection() const { return m_selectedEquipment; }

    Q_INVOKABLE void onEquipmentChanged(const QString &name);
    /// The done action: answers the edited list, changed or not.
    Q_INVOKABLE void done();
    /// The back arrow and the system's back gesture.
    Q_INVOKABLE void leave();

signals:
    void selectionChanged();

private:
    void close(std::optional<std::vector<std::string>> answer);

    std::vector<std::string> m_given;
    std::vector<std::string> m_selectedEquipment;
    bool m_confirmChanges;
    MovaraAppId m_edition;
    QVariantList m_categories;
    Services m_services;
    bool m_closed = false;
};

} // namespace movara
