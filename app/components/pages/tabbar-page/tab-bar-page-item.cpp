#include "components/pages/tabbar-page/tab-bar-page-item.h"

#include "auto_router/client-routes.h"
#include "i18n/translations.generated.h"

namespace movara {

std::vector<TabBarPageItem> getTabs()
{
    const auto *navigation = Texts::instance().app()->navigation();
    return {
        {navigation->home(), HomeRoute(), QStringLiteral("home"), {}},
        {navigation->progress(), StatisticsRoute(), QStringLiteral("stacked_line_chart"), {}},
        {navigation->search(), ContentRoute(), QStringLiteral("search"), {}},
        {navigation->profile(), ProfileRoute(), QStringLiteral("person"), {}},
    };
}

QStringList tabLabels(const std::vector<TabBarPageItem> &tabs)
{
    QStringList labels;
    for (const auto &tab : tabs)
        labels.append(tab.label);
    return labels;
}

} // namespace movara
