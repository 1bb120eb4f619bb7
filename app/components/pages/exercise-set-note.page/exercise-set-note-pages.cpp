#include "components/pages/exercise-set-note.page/exercise-set-note-pages.h"

#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"

namespace movara::setnote {

namespace {

template <typename T> std::optional<T> copyOf(const std::shared_ptr<const T> &record)
{
    return record ? std::optional<T>(*record) : std::nullopt;
}

} // namespace

ExerciseSetNotePageViewModel::Inputs inputsOf(const ExerciseSetNoteRouteArgs &args)
{
    ExerciseSetNotePageViewModel::Inputs inputs;
    inputs.review = {.entryId = args.entryId,
                     .setId = args.setId,
                     .uid = args.uid,
                     .exercise = copyOf(args.exercise),
                     .exerciseSet = copyOf(args.exerciseSet),
                     .messageThread = copyOf(args.messageThread),
                     .submissionMessage = copyOf(args.submissionMessage)};
    inputs.isPeek = args.isPeek;
    inputs.onSetChanged = args.onSetChanged;
    return inputs;
}

void addExerciseSetNotePages(PageCatalog &catalog, std::function<ExerciseSetNotePageViewModel::Services()> services)
{
    catalog.add({ExerciseSetNoteRoute::kName, [services](const RouteData &data) {
                     const auto args = data.argsAs<ExerciseSetNoteRouteArgs>(&ExerciseSetNoteRouteArgs::fromPath);
                     auto *model = new ExerciseSetNotePageViewModel(services(), inputsOf(*args));
                     return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/ExerciseSetNotePage/ExerciseSetNotePage.qml")),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                 }});
}

} // namespace movara::setnote
