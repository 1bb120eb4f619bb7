#pragma once

#include "components/pages/content-page/content-list-page.view-model.h"
#include "models/services/model-services.h"

namespace movara {

/// The program catalogue of the Search tab: always the client-side content list over the cached programs,
/// with coach details allowed and a default filter of its own.
class ProgramListPageViewModel : public ContentListPageModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the router for its page.")
public:
    explicit ProgramListPageViewModel(ContentListPageServices services, QObject *parent = nullptr)
        : ContentListPageModel(std::move(services), std::nullopt, true, true,
                               QString::fromStdString(services::text("app.contentPage.searchProgramsHint")), parent)
    {
        start();
    }
};

} // namespace movara
