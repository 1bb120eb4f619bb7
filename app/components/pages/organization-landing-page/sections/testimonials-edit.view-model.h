#pragma once

#include "components/pages/organization-landing-page/landing-items-editor.h"

#include <map>

namespace movara::landing {

/// The testimonials section's editor: name, role, text, rating and two pictures per client. Each card's
/// pictures upload on their own, and a failed upload says nothing.
class LandingTestimonialsEditPageViewModel : public LandingItemsEditor {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its route.")
public:
    explicit LandingTestimonialsEditPageViewModel(LandingEditorServices services, QObject *parent = nullptr);

    /// The client's profile picture (`progress` false) or progress picture (true).
    Q_INVOKABLE void pickPicture(int row, bool progress);
    Q_INVOKABLE void clearPicture(int row, bool progress);

    /// The rating a typed text stands for: its digits as a whole number, none when empty or too large.
    static std::optional<int64_t> ratingOf(const QString &text);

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
    /// What a card shows of one picture besides the stored address.
    struct Picture {
        bool uploading = false;
        std::string localFile;
    };
    struct CardPictures {
        Picture profile;
        Picture progress;
    };
    OrganizationTestimonials &ensureSection();
    OrganizationTestimonialItem &item(int row);
    CardPictures &picturesOf(int row);

    std::map<std::uint64_t, CardPictures> m_pictures;
};

} // namespace movara::landing
