#pragma once

#include "components/pages/organization-landing-page/landing-items-editor.h"

namespace movara::landing {

/// The FAQ section's editor: question and answer per item.
class LandingFaqsEditPageViewModel : public LandingItemsEditor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its route.")
public:
    explicit LandingFaqsEditPageViewModel(LandingEditorServices services, QObject *parent = nullptr);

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
    OrganizationFaqs &ensureSection();
};

} // namespace movara::landing
