#pragma once

#include "components/pages/organization-landing-page/landing-items-editor.h"

#include <QFuture>

#include <functional>
#include <string>

namespace movara::landing {

/// The expertise section's editor: name, description and an emoji icon per area.
class LandingExpertiseEditPageViewModel : public LandingItemsEditor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its route.")
public:
    /// The emoji sheet: the tapped emoji, none when it was closed.
    using ChooseEmoji = std::function<QFuture<std::optional<std::string>>()>;
    LandingExpertiseEditPageViewModel(LandingEditorServices services, ChooseEmoji chooseEmoji, QObject *parent = nullptr);

    /// Opens the emoji sheet for the area; the chosen emoji replaces its icon.
    Q_INVOKABLE void pickEmoji(int row);
    Q_INVOKABLE void removeIcon(int row);

protected:
    int itemCount() override;
    QVariantMap itemData(int row) override;
    QString heading(int row) override;
    void appendItem() override;
    void eraseItem(int row) override;
    void writeField(int row, const QString &field, const QString &text) override;
    void writeSectionTitle(const QString &text) override;
    std::optional<QString> validate() override;
    QString successText() override;

private:
    OrganizationExpertise &ensureSection();
    OrganizationExpertiseArea &area(int row);

    ChooseEmoji m_chooseEmoji;
};

} // namespace movara::landing
