#include "components/shared/search/global-content-search-dialog.view-model.h"

#include "i18n/translations.generated.h"
#include "utils/content-search/content-search.service.h"
#include "utils/content-search/taggable-content.h"

#include <QDebug>
#include <QVariantMap>

#include <algorithm>

namespace movara {

namespace {

auto *searchTexts() { return Texts::instance().app()->contentSearch(); }

struct SearchTypeLook {
    QString label; // in the App's language
    const char *icon;
    const char *color; // Material palette, shade 500
    const char *chip;  // the type's own name
};

SearchTypeLook searchLookOf(ContentType type)
{
    switch (type) {
    case ContentType::routine: return {searchTexts()->typeRoutines(), "fitness_center", "#2196F3", "routine"};
    case ContentType::program: return {searchTexts()->typePrograms(), "calendar_today", "#4CAF50", "program"};
    case ContentType::schedule: return {searchTexts()->typeSchedules(), "schedule", "#009688", "schedule"};
    case ContentType::user: return {searchTexts()->typeUsers(), "person", "#9C27B0", "user"};
    case ContentType::preset: return {searchTexts()->typePresets(), "sports_gymnastics", "#FF9800", "preset"};
    case ContentType::exercise: return {searchTexts()->typeExercises(), "directions_run", "#F44336", "exercise"};
    case ContentType::prescription: return {searchTexts()->typePrescriptions(), "medical_services", "#E91E63", "prescription"};
    case ContentType::tutor: return {searchTexts()->typeLectures(), "school", "#3F51B5", "tutor"};
    case ContentType::assessmentForm: return {searchTexts()->typeAssessments(), "assignment", "#00BCD4", "assessmentForm"};
    default: break;
    }
    return {QString(), "add_circle", "#2196F3", "create"};
}

/// The content type a create type makes.
ContentType createdContentType(ContentType type)
{
    switch (type) {
    case ContentType::createRoutine: return ContentType::routine;
    case ContentType::createProgram: return ContentType::program;
    case ContentType::createSchedule: return ContentType::schedule;
    case ContentType::createPreset: return ContentType::preset;
    case ContentType::createExercise: return ContentType::exercise;
    case ContentType::createClient: return ContentType::user;
    case ContentType::createPrescription: return ContentType::prescription;
    case ContentType::createTutor: return ContentType::tutor;
    case ContentType::createAssessmentForm: return ContentType::assessmentForm;
    default: return type;
    }
}

QVariantMap searchRowOf(const TaggableContent &content)
{
    const bool isCreate = content.isCreateAction();
    const SearchTypeLook look = searchLookOf(createdContentType(content.type));
    const char *icon = !isCreate ? look.icon : content.type == ContentType::createClient ? "person_add" : "add_circle";
    return {{QStringLiteral("title"), QString::fromStdString(content.title)},
            {QStringLiteral("subtitle"), QString::fromStdString(content.subtitle)},
            {QStringLiteral("icon"), QString::fromLatin1(icon)},
            {QStringLiteral("color"), QString::fromLatin1(look.color)},
            {QStringLiteral("chip"), QString::fromLatin1(isCreate ? "create" : look.chip)},
            {QStringLiteral("isCreate"), isCreate}};
}

constexpr int kSearchTypeCount = 9;

} // namespace

const std::vector<ContentType> &GlobalContentSearchDialogViewModel::contentTypes()
{
    static const std::vector<ContentType> types = {
        ContentType::routine,  ContentType::program,      ContentType::schedule,
        ContentType::user,     ContentType::preset,       ContentType::exercise,
        ContentType::prescription, ContentType::tutor,    ContentType::assessmentForm};
    return types;
}

GlobalContentSearchDialogViewModel::GlobalContentSearchDialogViewModel(Services services, bool selectionMode,
                                                                       QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_search(m_services.search), m_selectionMode(selectionMode),
      m_selectedTypes(contentTypes())
{
    if (m_search) {
        for (auto signal : {&ContentSearchService::isLoadingChanged, &ContentSearchService::searchResultsChanged,
                            &ContentSearchService::selectedIndexChanged})
            connect(m_search.data(), signal, this, &GlobalContentSearchDialogViewModel::viewChanged);
    }
}

GlobalContentSearchDialogViewModel::~GlobalContentSearchDialogViewModel()
{
    // A selection that is dropped without a close still hands back its null.
    finish(std::nullopt);
}

namespace {

auto *texts() { return Texts::instance().app()->contentSearch(); }

} // namespace

QString GlobalContentSearchDialogViewModel::title() const
{
    return m_selectionMode ? texts()->attachTitle() : texts()->title();
}

QString GlobalContentSearchDialogViewModel::shortcutHint() const { return QStringLiteral("Shift+Space"); }

QString GlobalContentSearchDialogViewModel::searchHint() const
{
    return m_selectionMode ? texts()->attachSearchHint() : texts()->searchHint();
}

QString GlobalContentSearchDialogViewModel::filterTooltip() const { return texts()->filterTooltip(); }
QString GlobalContentSearchDialogViewModel::filterTitle() const { return texts()->filterTitle(); }
QString GlobalContentSearchDialogViewModel::emptyTitle() const { return texts()->emptyTitle(); }

QString GlobalContentSearchDialogViewModel::emptyText() const
{
    return texts()->emptyText();
}

QString GlobalContentSearchDialogViewModel::idleTitle() const { return texts()->idleTitle(); }

QString GlobalContentSearchDialogViewModel::idleText() const
{
    return texts()->idleText();
}

QVariantList GlobalContentSearchDialogViewModel::keyHints() const
{
    auto hint = [](const char *key, const QString &label) {
        return QVariantMap{{QStringLiteral("key"), QString::fromUtf8(key)}, {QStringLiteral("label"), label}};
    };
    return {hint("↑↓", texts()->navigate()), hint("Enter", texts()->open()), hint("Esc", texts()->close())};
}

std::vector<TaggableContent> GlobalContentSearchDialogViewModel::filteredResults() const
{
    if (!m_search)
        return {};
    const auto &all = m_search->searchResults();
    if (m_selectedTypes.empty())
        return all;
    std::vector<TaggableContent> kept;
    std::copy_if(all.begin(), all.end(), std::back_inserter(kept), [this](const TaggableContent &c) {
        return c.isCreateAction() || std::find(m_selectedTypes.begin(), m_selectedTypes.end(), c.type) != m_selectedTypes.end();
    });
    return kept;
}

QString GlobalContentSearchDialogViewModel::bodyState() const
{
    if (m_search && m_search->isLoading())
        return QStringLiteral("loading");
    const bool none = filteredResults().empty();
    if (!m_query.isEmpty() && none)
        return QStringLiteral("empty");
    return none ? QStringLiteral("idle") : QStringLiteral("results");
}

QVariantList GlobalContentSearchDialogViewModel::rows() const
{
    QVariantList rows;
    for (const auto &content : filteredResults())
        rows.append(searchRowOf(content));
    return rows;
}

int GlobalContentSearchDialogViewModel::highlightedIndex() const
{
    const int count = int(filteredResults().size());
    if (count == 0 || !m_search)
        return 0;
    return std::clamp(m_search->selectedIndex(), 0, count - 1);
}

bool GlobalContentSearchDialogViewModel::filterActive() const { return int(m_selectedTypes.size()) < kSearchTypeCount; }
int GlobalContentSearchDialogViewModel::filterBadge() const { return kSearchTypeCount - int(m_selectedTypes.size()); }

QString GlobalContentSearchDialogViewModel::filterHeaderAction() const
{
    return filterActive() ? texts()->selectAll() : texts()->clearAll();
}

QVariantList GlobalContentSearchDialogViewModel::filterRows() const
{
    QVariantList rows;
    for (ContentType type : contentTypes()) {
        const SearchTypeLook look = searchLookOf(type);
        rows.append(QVariantMap{
            {QStringLiteral("label"), look.label},
            {QStringLiteral("icon"), QString::fromLatin1(look.icon)},
            {QStringLiteral("color"), QString::fromLatin1(look.color)},
            {QStringLiteral("checked"),
             std::find(m_selectedTypes.begin(), m_selectedTypes.end(), type) != m_selectedTypes.end()}});
    }
    return rows;
}

void GlobalContentSearchDialogViewModel::setQuery(const QString &text)
{
    if (text != m_query) {
        m_query = text;
        Q_EMIT queryChanged();
        Q_EMIT viewChanged();
    }
    onSearchChanged();
}

void GlobalContentSearchDialogViewModel::onSearchChanged()
{
    if (!m_search)
        return;
    const std::string trimmed = m_query.trimmed().toStdString();
    if (trimmed.empty()) {
        m_search->resetState();
        return;
    }
    // Selection mode attaches existing content only, so it never offers to create any.
    (void)m_search->performSearch(trimmed, !m_selectionMode);
}

bool GlobalContentSearchDialogViewModel::keyPressed(int key, bool isAutoRepeat)
{
    if (isAutoRepeat)
        return false;
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (m_search)
            m_search->navigateSelection(key == Qt::Key_Down ? 1 : -1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const auto shown = filteredResults();
        const int index = highlightedIndex();
        if (!shown.empty() && index < int(shown.size()))
            act(shown[size_t(index)]);
        return true;
    }
    case Qt::Key_Escape:
        Q_EMIT closeRequested();
        finish(std::nullopt);
        return true;
    default:
        return false;
    }
}

void GlobalContentSearchDialogViewModel::pick(int row)
{
    const auto shown = filteredResults();
    if (row >= 0 && row < int(shown.size()))
        act(shown[size_t(row)]);
}

void GlobalContentSearchDialogViewModel::act(const TaggableContent &content)
{
    if (m_finished)
        return;
    const TaggableContent picked = content;
    Q_EMIT closeRequested();
    if (m_selectionMode) {
        finish(picked);
        return;
    }
    m_finished = true;
    if (picked.isCreateAction()) {
        if (m_services.runCreateAction)
            m_services.runCreateAction(picked.type);
    } else if (m_services.openContent) {
        m_services.openContent(picked);
    }
}

void GlobalContentSearchDialogViewModel::toggleType(int filterRow)
{
    if (filterRow < 0 || filterRow >= kSearchTypeCount)
        return;
    const ContentType type = contentTypes()[size_t(filterRow)];
    const bool selected = std::find(m_selectedTypes.begin(), m_selectedTypes.end(), type) != m_selectedTypes.end();
    setTypeChecked(filterRow, !selected);
}

void GlobalContentSearchDialogViewModel::setTypeChecked(int filterRow, bool checked)
{
    if (filterRow < 0 || filterRow >= kSearchTypeCount)
        return;
    const ContentType type = contentTypes()[size_t(filterRow)];
    const auto at = std::find(m_selectedTypes.begin(), m_selectedTypes.end(), type);
    if (checked && at == m_selectedTypes.end())
        m_selectedTypes.push_back(type);
    else if (!checked && at != m_selectedTypes.end())
        m_selectedTypes.erase(at);
    Q_EMIT filterChanged();
    Q_EMIT viewChanged();
    onSearchChanged();
}

void GlobalContentSearchDialogViewModel::selectAllOrClear()
{
    if (filterActive())
        m_selectedTypes = contentTypes();
    else
        m_selectedTypes.clear();
    Q_EMIT filterChanged();
    Q_EMIT viewChanged();
    Q_EMIT filterMenuCloseRequested();
    onSearchChanged();
}

void GlobalContentSearchDialogViewModel::closed() { finish(std::nullopt); }

void GlobalContentSearchDialogViewModel::finish(std::optional<TaggableContent> picked)
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_selectionMode && m_services.onResult)
        m_services.onResult(std::move(picked));
}

} // namespace movara
