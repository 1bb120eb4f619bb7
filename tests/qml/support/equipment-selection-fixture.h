#pragma once

#include "components/pages/equipment-selection-page/equipment-selection.page.h"

#include <QObject>
#include <QStringList>

namespace movara::test_support {

/// The full equipment picker for the view tests, over the edition given, with its answer kept.
class EquipmentSelectionFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool closed MEMBER m_closed NOTIFY changed)
    Q_PROPERTY(QStringList answer MEMBER m_answer NOTIFY changed)
    /// Where the screenshots go; empty (no screenshots) unless MOVARA_SCREENSHOT_DIR is set.
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    using QObject::QObject;

    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    /// Edition 5 is the one whose categories hide further tiles.
    Q_INVOKABLE movara::EquipmentSelectionPageViewModel *picker(const QStringList &equipment, int edition, bool confirm)
    {
        EquipmentSelectionPageViewModel::Services services;
        services.close = [this](std::optional<std::vector<std::string>> answer) {
            m_closed = true;
            m_answer.clear();
            for (const std::string &name : answer.value_or(std::vector<std::string>{}))
                m_answer.append(QString::fromStdString(name));
            emit changed();
        };
        std::vector<std::string> names;
        for (const QString &name : equipment)
            names.push_back(name.toStdString());
        return new EquipmentSelectionPageViewModel(names, confirm, MovaraAppId(edition), std::move(services), this);
    }

signals:
    void changed();

private:
    bool m_closed = false;
    QStringList m_answer;
};

} // namespace movara::test_support
