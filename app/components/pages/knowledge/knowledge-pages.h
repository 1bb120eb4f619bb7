#pragma once

#include "components/pages/knowledge/knowledge-services.h"
#include "components/pages/knowledge/preset-page.view-model.h"

#include <functional>

namespace movara {
class PageCatalog;
} // namespace movara

namespace movara::knowledge {

/// The knowledge page of the coach workspace, the lecture viewer, the lecture editor, the course editor and
/// the AI bulk lecture creation.
void addKnowledgePages(PageCatalog &catalog, std::function<KnowledgeServices()> services);
/// The exercise preset page, opened by its address or with a preset.
void addPresetPage(PageCatalog &catalog, std::function<PresetPageServices()> services);

} // namespace movara::knowledge
