#pragma once

#include "components/pages/organization-landing-page/landing-items-editor.h"

#include <set>

namespace movara::landing {

/// The certifications section's editor: name, institution, year and a picture per certification; each
/// card uploads its picture on its own.
class LandingCertificationsEditPageViewModel : public LandingItemsEditor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its route.")
public:
    explicit LandingCertificationsEditPageViewModel(LandingEditorServices services, QObject *parent = nullptr);

    Q_INVOKABLE void pickPicture(int row);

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
    OrganizationCertifications &ensureSection();
    OrganizationCertificationItem &item(int row);

    std::set<std::uint64_t> m_uploading;
};

} // namespace movara::landing
