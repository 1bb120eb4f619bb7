#include "components/pages/ability-config-page/ability-config-list.openers.h"

#include "components/shared/dialogs/dialog-stack.h"

#include <QJSEngine>
#include <QPointer>

namespace movara {

namespace {

void showPage(DialogStack &stack, AbilityConfigListViewModel *page, const char *file)
{
    QJSEngine::setObjectOwnership(page, QJSEngine::CppOwnership);
    DialogStack::Request request;
    request.kind = DialogStack::Kind::FullScreen;
    request.body = QUrl(QStringLiteral("qrc:/qt/qml/Movara/AbilityConfigPage/") + QLatin1String(file));
    request.bodyModel = page;
    DialogStack::Shown shown = stack.show(std::move(request));
    QObject::connect(page, &AbilityConfigListViewModel::closed, &stack,
                     [stack = QPointer<DialogStack>(&stack), id = shown.id] {
                         if (stack && stack->isOpen(id))
                             stack->close(id, {});
                     });
    shown.outcome.then([page = QPointer<AbilityConfigListViewModel>(page)](const DialogOutcome &) {
        // The page's view may still hold its model until the next event turn.
        if (page)
            page->deleteLater();
    });
}

} // namespace

void openAbilityConfigList(DialogStack &stack, AbilityConfigGroup &group, AbilityConfigListViewModel::GroupSave save,
                           std::vector<std::string> equipment, std::optional<std::string> focusKey,
                           AbilityConfigListServices services, Texts &texts)
{
    showPage(stack,
             new AbilityConfigListViewModel(group, std::move(save), std::move(equipment), std::move(focusKey),
                                            std::move(services), texts),
             "AbilityConfigListPage.qml");
}

void openCombinedAbilityConfigList(DialogStack &stack, std::vector<AbilityConfigGroup> &groups,
                                   AbilityConfigListViewModel::GroupsSave save, std::vector<std::string> equipment,
                                   std::optional<std::string> focusKey, AbilityConfigListServices services,
                                   Texts &texts)
{
    showPage(stack,
             new AbilityConfigListViewModel(groups, std::move(save), std::move(equipment), std::move(focusKey),
                                            std::move(services), texts),
             "CombinedAbilityConfigListPage.qml");
}

void openProgramConfigList(DialogStack &stack, ProgramConfig &config, const SequentialSchedule &schedule,
                           AbilityConfigListViewModel::ProgramSave save, std::vector<std::string> equipment,
                           std::optional<std::string> focusKey, AbilityConfigListServices services, Texts &texts)
{
    showPage(stack,
             new AbilityConfigListViewModel(config, schedule, std::move(save), std::move(equipment),
                                            std::move(focusKey), std::move(services), texts),
             "ProgramConfigListPage.qml");
}

} // namespace movara
