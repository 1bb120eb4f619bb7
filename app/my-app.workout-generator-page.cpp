// The workout generator's page on the root: over the answers stored on the device, the signed-in user and
// the edition's card texts.
#include "my-app.state.h"

#include "app-services.h"
#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "components/pages/workout-generator-page/workout-generator-page.view-model.h"
#include "utils/movara-app-content.h"

namespace movara {

void MyAppState::installWorkoutGeneratorPage()
{
    m_catalog->add({WorkoutGeneratorRoute::kName, [this](const RouteData &) {
                        AppServices &app = *m_services.app;
                        const auto edition =
                            app.editionGlobals.movaraAppId.isSet() ? app.editionGlobals.movaraAppId() : MovaraAppId::MOVARA;
                        const WorkoutGeneratorTextValues texts = getWorkoutGeneratorTextValues(edition);
                        WorkoutGeneratorPageViewModel::Services s;
                        s.localQuestionnaire = [&app]() -> const Json * {
                            const auto &stored = app.settings.localQuestionnaire();
                            return stored ? &*stored : nullptr;
                        };
                        s.userQuestionnaire = [&app]() -> const Json * {
                            const auto &user = app.auth().user();
                            return user && user->questionnaire ? &*user->questionnaire : nullptr;
                        };
                        s.signedInUid = [&app] { return app.auth().uid(); };
                        s.title = texts.title;
                        s.subtitle = texts.subtitle;
                        auto *page = new WorkoutGeneratorPageViewModel(std::move(s));
                        connect(&app.auth(), &AuthState::userChanged, page, &WorkoutGeneratorPageViewModel::refresh);
                        connect(&app.auth(), &AuthState::uidChanged, page, &WorkoutGeneratorPageViewModel::refresh);
                        return PageSpec{
                            QUrl(QStringLiteral("qrc:/qt/qml/Movara/WorkoutGeneratorPage/WorkoutGeneratorPage.qml")),
                            {{QStringLiteral("model"), QVariant::fromValue<QObject *>(page)}}};
                    }});
}

} // namespace movara
