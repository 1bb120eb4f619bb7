#pragma once

#include "utils/content-search/content-search.service.h"

namespace movara {

/// The content search's sources that the access layer answers: the searches of the relational database
/// (twenty from the first where they are paged) of routines, the organisation's schedules, presets, exercise
/// templates, prescriptions, lectures, users and assessment forms, and whether the signed-in user is a coach.
/// The lists that holders keep (the programs, and what stands in for a failed search) are the root's to add.
ContentSearchService::Sources contentSearchSources();

} // namespace movara
