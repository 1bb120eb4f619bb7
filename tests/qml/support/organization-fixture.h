#pragma once

#include "support/done-recorder.h"

#include "components/pages/organization/create-organization-page.view-model.h"
#include "sdk/file-picker.client.h"
#include "utils/app-themes.h"

#include <QFuture>
#include <QPromise>

#include <memory>

namespace movara::test_support {

/// The organisation pages over fakes: a creation page whose server call stays open until `finishCreation`,
/// and whose progress the test reports. What the page asks for is listed in `done`.
class OrganizationFixture : public DoneRecorder {
    Q_OBJECT
public:
    using DoneRecorder::DoneRecorder;

    Q_INVOKABLE movara::organization::CreateOrganizationPageViewModel *createOrganizationPage()
    {
        organization::CreateOrganizationPageViewModel::Services s;
        s.signedInUid = [] { return std::optional<std::string>("kim"); };
        s.baseTheme = [] { return themes::themeForEdition(MovaraAppId::MOVARA); };
        s.logoBaseTheme = s.baseTheme;
        s.pickLogo = [] { return QtFuture::makeReadyFuture(std::optional<PickedFile>()); };
        s.listenProgress = [this](const std::string &, std::function<void(double)> onProgress) {
            m_progress = std::move(onProgress);
            return std::function<void()>([this] { m_progress = {}; });
        };
        s.create = [this](const Organization &organization, bool withExamples, const std::string &) {
            record("create " + QString::fromStdString(organization.id.value_or("")) +
                   (withExamples ? " with examples" : " without examples"));
            m_creation = std::make_unique<QPromise<void>>();
            m_creation->start();
            return m_creation->future();
        };
        s.showError = [this](const QString &title, const QString &) { record("error " + title); };
        s.finish = [this] { record("finish"); };
        return new organization::CreateOrganizationPageViewModel(std::move(s), this);
    }
    /// Reports the running creation's progress, as its task document would.
    Q_INVOKABLE void reportProgress(double progress)
    {
        if (m_progress)
            m_progress(progress);
    }
    Q_INVOKABLE void finishCreation()
    {
        if (m_creation)
            m_creation->finish();
    }

private:
    std::function<void(double)> m_progress;
    std::unique_ptr<QPromise<void>> m_creation;
};

} // namespace movara::test_support
