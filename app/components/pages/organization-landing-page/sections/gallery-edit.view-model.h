#pragma once

#include "components/pages/organization-landing-page/landing-items-editor.h"

#include <string>

namespace movara::landing {

/// One gallery's editor: its optional title and its uploaded images with optional subtitles.
class LandingGalleryEditPageViewModel : public LandingItemsEditor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its route.")
    Q_PROPERTY(QString imagesHeading READ imagesHeading NOTIFY imagesChanged)
public:
    LandingGalleryEditPageViewModel(LandingEditorServices services, std::string galleryId, QObject *parent = nullptr);

    QString imagesHeading();
    /// Picks images and uploads them one after another onto the gallery.
    Q_INVOKABLE void addImages();
    void addItem() override { addImages(); }

signals:
    void imagesChanged();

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
    OrganizationGallerySection *gallery();

    std::string m_galleryId;
};

} // namespace movara::landing
