#include "components/pages/knowledge/preset-page.view-model.h"

#include "components/pages/knowledge/preset-page-rules.h"
#include "components/pages/knowledge/tutor-content-builder.h"
#include "components/pages/workout-page/workout-controls-new.component.h"
#include "components/shared/cards/info-item-view.h"
#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "players/workout.player.h"
#include "utils/when-done.h"

#include <QJsonDocument>
#include <QTimer>

namespace movara::knowledge {

namespace {

QString presetPageText(const std::optional<std::string> &text)
{
    return text ? QString::fromStdString(*text) : QString();
}

QStringList presetPageList(const std::optional<std::vector<std::string>> &list)
{
    QStringList out;
    if (list)
        for (const auto &entry : *list)
            out.append(QString::fromStdString(entry));
    return out;
}

QVariantMap presetPageItem(const char *kind, QVariantMap fields = {})
{
    fields.insert(QStringLiteral("kind"), QString::fromLatin1(kind));
    return fields;
}

QString presetTabTitle(const std::string &key)
{
    auto *tabs = Texts::instance().app()->presetPage()->tabs();
    if (key == presetPage::kInstructionsTab)
        return tabs->instructions();
    if (key == presetPage::kProgressionsTab)
        return tabs->progressions();
    if (key == presetPage::kCommonMistakesTab)
        return Texts::instance().editRoutine()->editBaseExercise()->commonMistakes()->title();
    return tabs->relatedExercises();
}

QVariant presetPageJson(const Json &json)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(json.dump())).toVariant();
}

} // namespace

PresetPageViewModel::PresetPageViewModel(PresetPageArgs args, PresetPageServices services, QObject *parent)
    : QObject(parent), m_args(std::move(args)), m_services(std::move(services))
{
    if (m_args.showWorkoutControls && m_services.watchWorkout) {
        m_services.watchWorkout(this, [this] { followWorkout(); });
        followWorkout();
    }
    fetchPreset();
}

PresetPageViewModel::~PresetPageViewModel() = default;

void PresetPageViewModel::fetchPreset()
{
    const uint64_t load = ++m_load;
    const auto &given = m_args.preset;
    if (!given && !m_args.presetId) {
        fail("No preset or presetId provided");
        return;
    }
    if (!given) {
        m_shown = std::make_shared<const ExercisePreset>(ExercisePreset::skeleton());
        m_loaded = false;
        emit changed();
    } else {
        show(given);
    }
    if (!m_args.fetchFullPreset || !m_services.getPreset)
        return;
    const std::string id = given && !given->id.empty() ? given->id : m_args.presetId.value_or(std::string());
    whenDone(
        this, m_services.getPreset(id),
        [this, load](const std::shared_ptr<ExercisePreset> &answer) {
            if (load == m_load)
                show(answer);
        },
        [this, load](const std::exception &error) {
            if (load == m_load)
                fail(error.what());
        });
}

void PresetPageViewModel::show(std::shared_ptr<const ExercisePreset> preset)
{
    m_shown = std::move(preset);
    m_loaded = true;
    if (m_shown && m_shown->parentPresetId)
        requestPreset(*m_shown->parentPresetId);
    if (m_shown && m_shown->relatedPresetIds)
        for (const auto &id : *m_shown->relatedPresetIds)
            requestPreset(id);
    init();
    emit changed();
}

void PresetPageViewModel::fail(const std::string &message)
{
    if (m_services.logSevere)
        m_services.logSevere("Error fetching preset: " + message);
    m_shown.reset();
    m_loaded = true;
    emit changed();
}

void PresetPageViewModel::init()
{
    const std::string start = m_args.startProgressionId.value_or(std::string());
    if (start.empty())
        return;
    const auto jump = [this, start, load = m_load] {
        if (load != m_load)
            return;
        const auto target = presetPage::progressionJump(m_shown.get(), start);
        // -1 (no Progressions tab) is clamped to the first tab when the list is built.
        m_selectedTab = target.tab;
        emit changed();
        emit goToRequested(itemsBeforeTab() + target.index);
    };
    if (m_services.singleShot)
        m_services.singleShot(kJumpDelay, jump);
    else
        QTimer::singleShot(kJumpDelay, this, jump);
}

void PresetPageViewModel::requestPreset(const std::string &id)
{
    if (!m_services.getPreset || m_requested[id])
        return;
    m_requested[id] = true;
    whenDone(
        this, m_services.getPreset(id),
        [this, id](const std::shared_ptr<ExercisePreset> &answer) {
            m_linked[id] = answer;
            emit changed();
        },
        [this, id](const std::exception &) { m_requested[id] = false; });
}

std::shared_ptr<const ExercisePreset> PresetPageViewModel::loadedPreset(const std::optional<std::string> &id) const
{
    if (!id)
        return nullptr;
    const auto found = m_linked.find(*id);
    return found == m_linked.end() ? nullptr : found->second;
}

void PresetPageViewModel::followWorkout()
{
    WorkoutPlayer *player = m_services.workoutPlayer ? m_services.workoutPlayer() : nullptr;
    if (player == m_followedPlayer && (player == nullptr) == (m_controls == nullptr))
        return;
    m_followedPlayer = player;
    if (m_controls)
        m_controls->deleteLater();
    m_controls = nullptr;
    if (player && m_services.makeWorkoutControls) {
        m_controls = m_services.makeWorkoutControls(*player, this);
        // The spacer grows once the workout has a current exercise, and shrinks when it ends.
        connect(m_controls, &WorkoutControlsFloatingViewModel::changed, this, &PresetPageViewModel::workoutControlsChanged);
    }
    emit workoutControlsChanged();
}

WorkoutControlsFloatingViewModel *PresetPageViewModel::workoutControls() const
{
    return m_controls;
}

int PresetPageViewModel::bottomSpacerHeight() const
{
    return m_controls && m_controls->hasCurrentPlayer() ? kSpacerHeightUnderControls : kSpacerHeight;
}

QString PresetPageViewModel::title() const
{
    return m_shown ? QString::fromStdString(m_shown->localizedName()) : Texts::instance().app()->presetPage()->exerciseNotFound();
}

bool PresetPageViewModel::accessGated() const
{
    return presetPage::isAccessGated(m_shown.get());
}

bool PresetPageViewModel::canEdit() const
{
    return m_shown && !m_shown->isSkeleton && m_shown->hasEditAccess();
}

QVariantList PresetPageViewModel::menu() const
{
    auto *page = Texts::instance().app()->presetPage();
    const auto entry = [](const char *value, const char *icon, const QString &text) {
        return QVariantMap{{QStringLiteral("value"), QString::fromLatin1(value)},
                           {QStringLiteral("icon"), QString::fromLatin1(icon)},
                           {QStringLiteral("text"), text}};
    };
    QVariantList entries;
    if (canEdit())
        entries.append(entry("edit", "edit", Texts::instance().app()->general()->edit()));
    entries.append(entry("copyUrl", "link", page->copyUrl()));
    entries.append(entry("stats", "insights", page->viewStatisticsAndLogs()));
    return entries;
}

QVariantList PresetPageViewModel::tabs() const
{
    QVariantList list;
    if (!m_shown)
        return list;
    for (const auto &key : presetPage::tabs(*m_shown))
        list.append(QVariantMap{{QStringLiteral("key"), QString::fromStdString(key)}, {QStringLiteral("title"), presetTabTitle(key)}});
    return list;
}

int PresetPageViewModel::selectedTab() const
{
    const size_t count = m_shown ? presetPage::tabs(*m_shown).size() : 0;
    // The clamped value is kept, so that a reload that brings tabs back does not jump to the old one.
    m_selectedTab = presetPage::clampedTab(m_selectedTab, count);
    return m_selectedTab;
}

QString PresetPageViewModel::selectedTabKey() const
{
    if (!m_shown)
        return {};
    const auto present = presetPage::tabs(*m_shown);
    return present.empty() ? QString() : QString::fromStdString(present[size_t(selectedTab())]);
}

void PresetPageViewModel::selectTab(int index)
{
    m_selectedTab = index;
    emit changed();
}

int PresetPageViewModel::itemsBeforeTab() const
{
    if (!m_shown)
        return 0;
    int items = 1;
    if (m_shown->parentPresetId)
        ++items;
    if (presetPage::tabs(*m_shown).size() >= 2)
        ++items;
    if (presetPage::showsFormCueCard(*m_shown))
        ++items;
    return items;
}

QVariantList PresetPageViewModel::pageItems() const
{
    QVariantList items;
    if (!m_shown || accessGated())
        return items;
    items.append(presetPageItem("header"));
    if (m_shown->parentPresetId) {
        const auto parent = loadedPreset(m_shown->parentPresetId);
        items.append(presetPageItem("parent", {{QStringLiteral("ready"), parent != nullptr},
                                               {QStringLiteral("record"), QVariant::fromValue(PresetRecord(parent))}}));
    }
    const auto present = presetPage::tabs(*m_shown);
    if (present.size() >= 2)
        items.append(presetPageItem("tabSelector"));
    if (presetPage::showsFormCueCard(*m_shown))
        items.append(presetPageItem("formCues", {{QStringLiteral("text"), presetPageText(m_shown->localizedFormCues())},
                                                 {QStringLiteral("audioUrl"), presetPageText(m_shown->audioFormCues)}}));
    if (!present.empty())
        items.append(tabContent(present[size_t(selectedTab())]));
    items.append(presetPageItem("spacer"));
    return items;
}

QVariantList PresetPageViewModel::tabContent(const std::string &tab) const
{
    QVariantList items;
    if (tab == presetPage::kInstructionsTab) {
        if (const auto guide = m_shown->localizedGuideMd(); guide && !guide->empty()) {
            QStringList cards;
            for (const auto &card : presetPage::guideCards(*guide))
                cards.append(QString::fromStdString(card));
            items.append(presetPageItem("guide", {{QStringLiteral("cards"), cards}}));
            return items;
        }
        const TutorContentBuilder builder(*m_shown->tutor);
        int position = 0;
        for (const auto &section : builder.sections())
            items.append(presetPageItem("section", {{QStringLiteral("item"), QVariant::fromValue(InfoItemView::from(*section.item))},
                                                    {QStringLiteral("inset"), section.nested ? 16 : 0},
                                                    {QStringLiteral("position"), position++}}));
    } else if (tab == presetPage::kProgressionsTab) {
        int index = 0;
        for (const auto &level : *m_shown->progressions) {
            if (!level)
                continue;
            const auto shared = std::make_shared<const ExercisePreset>(*level);
            const bool hasMedia = level->previewUrl && !level->previewUrl->empty() && level->previewType && !level->previewType->empty();
            const bool hasEquipment = (level->equipment && !level->equipment->empty()) ||
                                      (level->optionalEquipment && !level->optionalEquipment->empty());
            const auto text = presetPage::progressionText(*level);
            items.append(presetPageItem(
                "progression", {{QStringLiteral("index"), index++},
                                {QStringLiteral("progressionId"), QString::fromStdString(level->id)},
                                {QStringLiteral("name"), QString::fromStdString(level->localizedName())},
                                {QStringLiteral("hasMedia"), hasMedia},
                                {QStringLiteral("video"), QVariant::fromValue(ExerciseVideoLook::of(*level))},
                                {QStringLiteral("hasEquipment"), hasEquipment},
                                {QStringLiteral("record"), QVariant::fromValue(PresetRecord(shared))},
                                {QStringLiteral("text"), text ? QString::fromStdString(text->text) : QString()},
                                {QStringLiteral("rawText"), text && text->fromFormCues}}));
        }
    } else if (tab == presetPage::kCommonMistakesTab) {
        QVariantList mistakes;
        for (const auto &mistake : *m_shown->commonMistakes)
            mistakes.append(presetPageJson(mistake.toJson()));
        items.append(presetPageItem("mistakes", {{QStringLiteral("mistakes"), mistakes}}));
    } else {
        items.append(presetPageItem("relatedLabel"));
        int index = 0;
        for (const auto &id : *m_shown->relatedPresetIds) {
            const auto related = loadedPreset(id);
            items.append(presetPageItem("related", {{QStringLiteral("index"), index++},
                                                    {QStringLiteral("ready"), related != nullptr},
                                                    {QStringLiteral("record"), QVariant::fromValue(PresetRecord(related))}}));
        }
    }
    return items;
}

PresetRecord PresetPageViewModel::record() const
{
    return PresetRecord(m_shown);
}

bool PresetPageViewModel::hasVideo() const
{
    return m_shown && m_shown->previewUrl && !m_shown->previewUrl->empty();
}

ExerciseVideoLook PresetPageViewModel::video() const
{
    return m_shown ? ExerciseVideoLook::of(*m_shown) : ExerciseVideoLook();
}

QString PresetPageViewModel::description() const
{
    return m_shown ? presetPageText(m_shown->localizedDescription()) : QString();
}

bool PresetPageViewModel::hasMuscles() const
{
    return !(muscleGroups().isEmpty() && secondaryMuscleGroups().isEmpty() && primaryStretchedMuscleGroups().isEmpty() &&
             secondaryStretchedMuscleGroups().isEmpty());
}

QStringList PresetPageViewModel::muscleGroups() const
{
    return m_shown ? presetPageList(m_shown->muscleGroups) : QStringList();
}

QStringList PresetPageViewModel::secondaryMuscleGroups() const
{
    return m_shown ? presetPageList(m_shown->secondaryMuscleGroups) : QStringList();
}

QStringList PresetPageViewModel::primaryStretchedMuscleGroups() const
{
    return m_shown ? presetPageList(m_shown->primaryStretchedMuscleGroups) : QStringList();
}

QStringList PresetPageViewModel::secondaryStretchedMuscleGroups() const
{
    return m_shown ? presetPageList(m_shown->secondaryStretchedMuscleGroups) : QStringList();
}

QStringList PresetPageViewModel::abilities() const
{
    return m_shown ? presetPageList(m_shown->abilities) : QStringList();
}

QVariantMap PresetPageViewModel::texts() const
{
    auto *page = Texts::instance().app()->presetPage();
    return {{QStringLiteral("notFound"), page->exerciseNotFound()},
            {QStringLiteral("goBack"), page->goBack()},
            {QStringLiteral("progressionOf"), page->progressionOf()},
            {QStringLiteral("abilities"), page->abilities()},
            {QStringLiteral("relatedExercises"), page->relatedExercises()},
            {QStringLiteral("commonMistakes"), page->commonMistakes()},
            {QStringLiteral("noAccess"), Texts::instance().knowledge()->presetPage()->noAccess()}};
}

void PresetPageViewModel::choose(const QString &value)
{
    if (!m_shown)
        return;
    if (value == QLatin1String("edit") && canEdit() && m_services.openEditor) {
        whenDone(this, m_services.openEditor(m_shown, m_shown->id), [this] { fetchPreset(); },
                 [this](const std::exception &) { fetchPreset(); });
    } else if (value == QLatin1String("copyUrl")) {
        copyLink();
    } else if (value == QLatin1String("stats")) {
        if (!m_services.signedIn || !m_services.signedIn()) {
            if (m_services.showNotSignedIn)
                m_services.showNotSignedIn();
        } else if (m_services.openStatistics) {
            m_services.openStatistics(presetPage::catalogueId(*m_shown), m_shown);
        }
    }
}

void PresetPageViewModel::copy(const QString &address)
{
    if (m_services.copyToClipboard)
        m_services.copyToClipboard(address);
    if (m_services.showMessage)
        m_services.showMessage(Texts::instance().app()->presetPage()->urlCopied());
}

void PresetPageViewModel::copyLink(int sectionPosition)
{
    if (!m_shown)
        return;
    const QString base = m_services.webUrl ? m_services.webUrl() : QString();
    const std::string id = presetPage::catalogueId(*m_shown);
    std::optional<std::string> sectionId, sectionTitle;
    if (sectionPosition >= 0 && m_shown->tutor) {
        const TutorContentBuilder builder(*m_shown->tutor);
        if (size_t(sectionPosition) < builder.sections().size()) {
            const InfoItem &section = *builder.sections()[size_t(sectionPosition)].item;
            sectionId = section.id;
            sectionTitle = section.title;
        }
    }
    copy(presetPage::link(base, id, "section", sectionId, sectionTitle));
}

void PresetPageViewModel::copyProgressionLink(int progressionIndex)
{
    if (!m_shown || !m_shown->progressions || progressionIndex < 0 || size_t(progressionIndex) >= m_shown->progressions->size())
        return;
    const auto &level = (*m_shown->progressions)[size_t(progressionIndex)];
    if (!level)
        return;
    const QString base = m_services.webUrl ? m_services.webUrl() : QString();
    copy(presetPage::link(base, presetPage::catalogueId(*m_shown), "progression", level->id, level->localizedName()));
}

void PresetPageViewModel::goBack()
{
    if (m_services.goBack)
        m_services.goBack();
}

} // namespace movara::knowledge
