#include "components/shared/search/global-content-search-gallery.h"

#include "components/shared/search/global-content-search-dialog.view-model.h"
#include "models/content/program/program.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/tutor.model.h"
#include "utils/content-search/content-search.service.h"

namespace movara {

GlobalContentSearchGalleryState::GlobalContentSearchGalleryState(QObject *parent) : QObject(parent)
{
    ContentSearchService::Sources sources;
    sources.searchRoutines = [](const std::string &) {
        return QtFuture::makeReadyFuture(std::vector{Routine::fromJson({{"id", "r1"}, {"name", "Push Day"}}),
                                                     Routine::fromJson({{"id", "r2"}, {"name", "Push & Pull"}})});
    };
    sources.programs = [] {
        Program program = Program::create();
        program.id = "p1";
        program.name = "Push Strength Block";
        return std::vector{program};
    };
    sources.searchLectures = [](const std::string &) {
        Tutor lecture;
        lecture.id = "t1";
        lecture.title = "Pushing mechanics";
        lecture.body = "How the shoulder blades move in a press";
        return QtFuture::makeReadyFuture(std::vector{lecture});
    };
    sources.isCoach = [] { return true; };
    m_search = std::make_unique<ContentSearchService>(sources);
    GlobalContentSearchDialogViewModel::Services services;
    services.search = m_search.get();
    m_dialog = std::make_unique<GlobalContentSearchDialogViewModel>(services, false);
}

GlobalContentSearchGalleryState::~GlobalContentSearchGalleryState() = default;

} // namespace movara
