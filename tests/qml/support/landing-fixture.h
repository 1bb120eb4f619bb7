#pragma once

#include "support/done-recorder.h"

#include "components/pages/organization-landing-page/landing-editor-frame.h"
#include "components/pages/organization-landing-page/organization-landing-edit-page.view-model.h"
#include "components/pages/organization-landing-page/parts/add-section-sheet.view-model.h"
#include "components/pages/organization-landing-page/sections/emoji-picker-sheet.view-model.h"
#include "components/pages/organization-landing-page/sections/expertise-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/gallery-edit.view-model.h"
#include "components/pages/organization-landing-page/sections/testimonials-edit.view-model.h"

#include <QFuture>

namespace movara::test_support {

/// The landing page's list and editors over a held sample page; what they ask for is listed in `done`.
class LandingFixture : public DoneRecorder {
    Q_OBJECT
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    explicit LandingFixture(QObject *parent = nullptr) : DoneRecorder(parent) { reset(); }

    /// Puts the sample page back.
    Q_INVOKABLE void reset()
    {
        m_public = false;
        const std::string picture = "qrc:/assets/icons/movara-icon.png";
        OrganizationLandingPage page;
        page.sectionOrder = std::vector<std::string>{"services", "testimonials", "faqs", "gallery_1", "mystery_key"};
        page.gallerySections = std::vector<OrganizationGallerySection>{
            {.id = "1", .title = "Studio", .images = {{.url = picture, .subtitle = "Warm-up"}, {.url = picture, .subtitle = {}},
                                                     {.url = picture, .subtitle = "Cool-down"}}}};
        page.testimonials = OrganizationTestimonials{
            .title = "What clients say",
            .items = {{.name = "Ann Lee", .role = "Marathon runner", .content = "Best coaching I ever had.",
                       .imageUrl = picture, .progressImageUrl = {}, .rating = 5},
                      {.name = "Bob Kay", .role = {}, .content = "Stronger every week.", .imageUrl = {},
                       .progressImageUrl = {}, .rating = {}}}};
        page.expertise = OrganizationExpertise{.title = "", .areas = {{.name = "Strength", .description = "Barbell basics",
                                                                       .icon = "\xF0\x9F\x92\xAA"}}};
        m_page = page;
    }

    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    Q_INVOKABLE movara::landing::OrganizationLandingEditPageViewModel *listPage()
    {
        landing::OrganizationLandingEditPageViewModel::Services s;
        s.landingPage = [this]() -> std::optional<OrganizationLandingPage> & { return m_page; };
        s.fetchLandingPage = [] { return QtFuture::makeReadyFuture(); };
        s.saveLandingPage = [this] {
            record("save page");
            return QtFuture::makeReadyFuture();
        };
        s.organization = [this] {
            Organization organization;
            organization.id = "gym";
            organization.isPublicLandingPage = m_public;
            return std::optional<Organization>(organization);
        };
        s.savePublic = [this](bool value) {
            record(value ? "public" : "private");
            return QtFuture::makeReadyFuture();
        };
        s.logEvent = [](const std::string &, const Json &) {};
        s.showSuccess = [](const QString &) {};
        s.showErrorSnackbar = [](const QString &) {};
        s.showError = [](const QString &) {};
        s.showAlert = [this](const QString &title, const QString &, const QString &) { record(title); };
        s.copyText = [this](const QString &text) { record("copy " + text); };
        s.openExternal = [this](const QString &address) { record("open " + address); };
        s.landingPagesAddress = [] { return QtFuture::makeReadyFuture(QStringLiteral("http://127.0.0.1:8123/org/")); };
        s.chooseSection = [this](const std::vector<landing::SectionOption> &) {
            record("add sheet");
            return QtFuture::makeReadyFuture(std::optional<std::string>());
        };
        s.confirmRemove = [this] {
            record("confirm remove");
            return QtFuture::makeReadyFuture(std::optional<bool>(false));
        };
        s.openSection = [this](const std::string &key) {
            record("open " + QString::fromStdString(key));
            return QtFuture::makeReadyFuture();
        };
        s.openHeader = [this] { record("open header"); };
        s.nowMs = [] { return int64_t(1); };
        return new landing::OrganizationLandingEditPageViewModel(std::move(s), this);
    }
    Q_INVOKABLE movara::landing::LandingGalleryEditPageViewModel *galleryEditor()
    {
        return new landing::LandingGalleryEditPageViewModel(editor(), "1", this);
    }
    Q_INVOKABLE movara::landing::LandingTestimonialsEditPageViewModel *testimonialsEditor()
    {
        return new landing::LandingTestimonialsEditPageViewModel(editor(), this);
    }
    Q_INVOKABLE movara::landing::LandingExpertiseEditPageViewModel *expertiseEditor()
    {
        return new landing::LandingExpertiseEditPageViewModel(
            editor(),
            [this] {
                record("emoji sheet");
                return QtFuture::makeReadyFuture(std::optional<std::string>("\xF0\x9F\x94\xA5"));
            },
            this);
    }
    Q_INVOKABLE movara::landing::AddSectionSheetViewModel *addSheet()
    {
        QVariantList rows;
        for (const landing::SectionOption &option : landing::addSectionOptions(*m_page->sectionOrder))
            rows.append(QVariantMap{{QStringLiteral("key"), QString::fromStdString(option.key)},
                                    {QStringLiteral("label"), option.label},
                                    {QStringLiteral("icon"), option.icon}});
        auto *model = new landing::AddSectionSheetViewModel(rows, this);
        connect(model, &landing::AddSectionSheetViewModel::chosen, this, [this](const QString &key) { record("chose " + key); });
        return model;
    }
    Q_INVOKABLE movara::landing::EmojiPickerSheetViewModel *emojiSheet()
    {
        auto *model = new landing::EmojiPickerSheetViewModel(this);
        connect(model, &landing::EmojiPickerSheetViewModel::chosen, this, [this](const QString &emoji) { record("emoji " + emoji); });
        return model;
    }
    Q_INVOKABLE QString expertiseIcon() const
    {
        return QString::fromStdString(m_page->expertise->areas.front().icon.value_or(""));
    }
    /// Whether the organisation of the list page publishes its page.
    Q_INVOKABLE void setPublic(bool value) { m_public = value; }
    Q_INVOKABLE int testimonialCount() const { return static_cast<int>(m_page->testimonials->items.size()); }

protected:
    /// The editors' services over a held page, each request recorded in `done`.
    landing::LandingEditorServices editorOver(std::optional<OrganizationLandingPage> &held)
    {
        return landing::LandingEditorServices{
            .landingPage = [&held]() -> std::optional<OrganizationLandingPage> & { return held; },
            .saveLandingPage = [this] {
                record("save page");
                return QtFuture::makeReadyFuture();
            },
            .showMessage = [this](const QString &message) { record(message); },
            .showSuccess = [this](const QString &message) { record(message); },
            .showError = [this](const QString &title) { record(title); },
            .pickImage = [] { return QtFuture::makeReadyFuture(std::optional<PickedFile>()); },
            .pickImages = [] { return QtFuture::makeReadyFuture(std::vector<PickedFile>{}); },
            .upload = [](const QString &, const std::string &) { return QtFuture::makeReadyFuture(std::string()); },
            .close = [this] { record("close"); },
        };
    }

private:
    landing::LandingEditorServices editor() { return editorOver(m_page); }

    std::optional<OrganizationLandingPage> m_page;
    bool m_public = false;
};

} // namespace movara::test_support
