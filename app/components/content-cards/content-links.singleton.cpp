#include "components/content-cards/content-links.singleton.h"

#include "components/content-cards/content-references.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace movara {

namespace {

QPointer<ContentLinks> &contentLinksInstalled()
{
    static QPointer<ContentLinks> installed;
    return installed;
}

ContentLinks &contentLinksDefault()
{
    static ContentLinks *fallback = new ContentLinks(nullptr);
    return *fallback;
}

Json contentLinksJson(const QVariantMap &json)
{
    return Json::parse(QJsonDocument(QJsonObject::fromVariantMap(json)).toJson(QJsonDocument::Compact).toStdString());
}

} // namespace

ContentLinks::ContentLinks(QObject *parent) : QObject(parent) {}

ContentLinks *ContentLinks::create(QQmlEngine *, QJSEngine *)
{
    ContentLinks *links = &current();
    QJSEngine::setObjectOwnership(links, QJSEngine::CppOwnership);
    return links;
}

void ContentLinks::install(ContentLinks *links)
{
    contentLinksInstalled() = links;
}

ContentLinks &ContentLinks::current()
{
    ContentLinks *installed = contentLinksInstalled();
    return installed ? *installed : contentLinksDefault();
}

QFuture<std::shared_ptr<SequentialSchedule>> ContentLinks::getSchedule(const std::string &id) const
{
    if (!m_services.getSchedule)
        return QtFuture::makeReadyFuture(std::shared_ptr<SequentialSchedule>());
    return failedOnThrow([&] { return m_services.getSchedule(id); });
}

QFuture<std::shared_ptr<const ExercisePreset>> ContentLinks::getPreset(const std::string &id) const
{
    if (!m_services.getPreset)
        return QtFuture::makeReadyFuture(std::shared_ptr<const ExercisePreset>());
    return failedOnThrow([&] { return m_services.getPreset(id); });
}

QFuture<std::optional<Tutor>> ContentLinks::getLecture(const std::string &id) const
{
    if (!m_services.getLecture)
        return QtFuture::makeReadyFuture(std::optional<Tutor>());
    return failedOnThrow([&] { return m_services.getLecture(id); });
}

std::optional<std::string> ContentLinks::signedInUid() const
{
    return m_services.signedInUid ? m_services.signedInUid() : std::nullopt;
}

QVariantList ContentLinks::schedulesOf(const QString &uid) const
{
    QVariantList list;
    const std::optional<std::string> signedIn = signedInUid();
    if (!signedIn || !m_services.getSchedulesForUid)
        return list;
    for (const auto &schedule : m_services.getSchedulesForUid(uid.isEmpty() ? *signedIn : uid.toStdString()))
        list.append(QVariant::fromValue(ScheduleRecord(schedule)));
    return list;
}

QFuture<void> ContentLinks::openSchedule(const ScheduleOpening &opening)
{
    emit scheduleRequested(QString::fromStdString(opening.id), opening.initialIsEditing, opening.isResult);
    if (!m_services.openSchedule)
        return QtFuture::makeReadyFuture();
    return failedOnThrow([&] { return m_services.openSchedule(opening); });
}

QFuture<void> ContentLinks::openProgramPage(const std::string &programId)
{
    emit programPageRequested(QString::fromStdString(programId));
    if (!m_services.openProgramPage)
        return QtFuture::makeReadyFuture();
    return failedOnThrow([&] { return m_services.openProgramPage(programId); });
}

void ContentLinks::openScheduleOf(const ScheduleRecord &schedule)
{
    if (!schedule.isValid())
        return;
    leaveRunning(this, openSchedule({.id = schedule.id.toStdString(), .schedule = schedule.schedule()}), "Opening a schedule");
}

void ContentLinks::openLecture(const QString &lectureId)
{
    emit lectureRequested(lectureId);
    if (m_services.openLecture)
        m_services.openLecture(lectureId.toStdString());
}

void ContentLinks::openGoalJourney(const GoalJourney &journey)
{
    if (m_services.openGoalJourney)
        m_services.openGoalJourney(journey);
}

void ContentLinks::openJourneyStep(const GoalJourneyItem &step)
{
    if (m_services.openJourneyStep)
        m_services.openJourneyStep(step);
}

void ContentLinks::openEvolutionTree(const EvolutionCategory &category,
                                     const std::shared_ptr<SequentialSchedule> &schedule,
                                     std::function<QFuture<bool>(const std::string &evolutionId, bool reverse)> onEvolution)
{
    if (m_services.openEvolutionTree)
        m_services.openEvolutionTree(category, schedule, std::move(onEvolution));
}

void ContentLinks::openGoalJourneyProgresses(const std::vector<GoalJourney> &journeys)
{
    if (m_services.openGoalJourneyProgresses)
        m_services.openGoalJourneyProgresses(journeys);
}

void ContentLinks::openCreateRoutine()
{
    emit createRoutineRequested();
    if (m_services.openCreateRoutine)
        m_services.openCreateRoutine();
}

void ContentLinks::createProgram(const QString &clientUid)
{
    const std::optional<std::string> signedIn = signedInUid();
    if (!signedIn) {
        emit notSignedInShown();
        if (m_services.showNotSignedInDialog)
            m_services.showNotSignedInDialog();
        return;
    }
    if (!m_services.createSchedule || !m_services.nameProgram) {
        log().warning("No program can be created here");
        return;
    }
    const bool isCoach = m_services.isCoach && m_services.isCoach();
    auto schedule = std::make_shared<SequentialSchedule>(
        m_services.createSchedule(clientUid.isEmpty() ? *signedIn : clientUid.toStdString(), isCoach));
    whenDone(
        this, failedOnThrow([&] { return m_services.nameProgram(schedule); }),
        [this, schedule](bool named) {
            // Only a named program goes on to its page, which stores it; otherwise it is dropped here.
            if (named)
                leaveRunning(this,
                             openSchedule({.id = schedule->id.value_or(""), .schedule = schedule, .initialIsEditing = true}),
                             "Opening a new program");
        },
        [](const std::exception &error) { log().severe(std::string("Error naming a new program: ") + error.what()); });
}

QVariantList ContentLinks::tagChips(const QVariant &tags, const ScheduleRecord &schedule, const QVariant &cycle)
{
    std::optional<std::vector<std::string>> tagTexts;
    if (tags.isValid() && !tags.isNull()) {
        tagTexts.emplace();
        for (const QVariant &tag : tags.toList())
            tagTexts->push_back(tag.toString().toStdString());
    }
    bool isNumber = false;
    const qlonglong cycleNumber = cycle.toLongLong(&isNumber);
    const std::optional<int64_t> cycleValue =
        cycle.isValid() && !cycle.isNull() && isNumber ? std::optional<int64_t>(cycleNumber) : std::nullopt;
    QVariantList chips;
    for (const auto &chip : contentcards::programTagChips(tagTexts, schedule.schedule().get(), cycleValue))
        chips.append(QVariantMap{{"text", chip.text}, {"icon", chip.icon}});
    return chips;
}

QVariantList ContentLinks::markdownPieces(const QString &text)
{
    QVariantList pieces;
    for (const contentcards::ReferencePiece &piece : contentcards::contentReferencePieces(text)) {
        const bool reference = piece.type == contentcards::ReferencePiece::Type::reference;
        pieces.append(QVariantMap{{"type", reference ? QStringLiteral("reference") : QStringLiteral("markdown")},
                                  {"kind", reference ? contentcards::referenceKindWord(piece.kind) : QString()},
                                  {"text", piece.text},
                                  {"gapAfter", piece.gapAfter}});
    }
    return pieces;
}

ScheduleRecord ContentLinks::scheduleFromJson(const QVariantMap &json) const
{
    try {
        return ScheduleRecord(std::make_shared<SequentialSchedule>(SequentialSchedule::recordFromJson(contentLinksJson(json))));
    } catch (const std::exception &error) {
        log().warning(std::string("Unreadable schedule for a card: ") + error.what());
        return ScheduleRecord();
    }
}

ScheduleRecord ContentLinks::scheduleSkeleton() const
{
    return ScheduleRecord(std::make_shared<SequentialSchedule>(SequentialSchedule::skeleton()));
}

ArticleRecord ContentLinks::articleFromJson(const QVariantMap &json) const
{
    try {
        return ArticleRecord(Tutor::fromJson(contentLinksJson(json)));
    } catch (const std::exception &error) {
        log().warning(std::string("Unreadable lecture for a card: ") + error.what());
        return ArticleRecord();
    }
}

ScheduleDayRecord ContentLinks::scheduleDayFromJson(const QVariantMap &json, int phaseIndex, int entryIndex,
                                                    const QString &scheduleId) const
{
    try {
        ScheduleEntry day = ScheduleEntry::fromJson(contentLinksJson(json));
        day.phaseIndex = phaseIndex;
        day.entryIndex = entryIndex;
        day.scheduleId = scheduleId.toStdString();
        return ScheduleDayRecord(std::move(day));
    } catch (const std::exception &error) {
        log().warning(std::string("Unreadable schedule day for a card: ") + error.what());
        return ScheduleDayRecord();
    }
}

} // namespace movara
