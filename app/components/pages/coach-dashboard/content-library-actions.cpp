#include "components/pages/coach-dashboard/content-library-actions.h"

#include "components/pages/coach-dashboard/refresh-counter.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "utils/all-done.h"
#include "utils/when-done.h"

namespace movara::coaching {

std::optional<std::string> pageSortKey(const std::optional<SortConfig> &sort)
{
    return sort ? std::optional<std::string>(sort->column.toStdString()) : std::nullopt;
}

LazyListConfiguration libraryListConfiguration(const LibraryListTexts &texts, std::vector<ListColumn> columns)
{
    LazyListConfiguration c;
    c.pageSize = 50;
    c.searchDebounceMs = 500;
    c.searchHint = texts.searchHint;
    c.itemLabel = texts.itemLabel;
    c.emptyIcon = texts.emptyIcon;
    c.emptyTitle = texts.emptyTitle;
    c.noResultsTitle = texts.noResultsTitle;
    c.hasEmptyAction = true;
    c.columns = std::move(columns);
    return c;
}

void runBehindSpinner(QObject *owner, CommonDialogs &dialogs, QFuture<void> change, std::function<void()> onSuccess)
{
    CommonDialogs *shown = &dialogs;
    whenDone(
        owner, dialogs.showSpinnerWhile(std::move(change)),
        [onSuccess = std::move(onSuccess)] {
            if (onSuccess)
                onSuccess();
        },
        [shown](const std::exception &) { (void)shown->showErrorDialog(); });
}

void confirmThenRun(QObject *owner, CommonDialogs &dialogs, const QString &title, std::function<QFuture<void>()> change,
                    std::function<void()> onSuccess)
{
    CommonDialogs *shown = &dialogs;
    QPointer<QObject> alive(owner);
    whenDone(
        owner, dialogs.showConfirmDialog(Texts::instance().coaching()->libraries()->cannotBeUndone(), title),
        [alive, shown, change = std::move(change), onSuccess = std::move(onSuccess)](std::optional<bool> confirmed) {
            if (confirmed != true || !alive)
                return;
            runBehindSpinner(alive, *shown, change(), onSuccess);
        },
        [](const std::exception &) {});
}

QFuture<void> deleteAllThenReload(QList<QFuture<void>> deletions, QPointer<RefreshCounter> refresh)
{
    return allDone(std::move(deletions)).then([refresh](QFuture<void> done) {
        if (refresh)
            refresh->bump();
        done.waitForFinished(); // passes a failure on to the list, which shows it
    });
}

} // namespace movara::coaching
