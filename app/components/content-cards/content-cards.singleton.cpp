#include "components/content-cards/content-cards.singleton.h"

#include "components/shared/layout/breakpoints.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>

namespace movara {

namespace {

QPointer<ContentCards> &contentCardsInstalled()
{
    static QPointer<ContentCards> installed;
    return installed;
}

ContentCards &contentCardsDefault()
{
    static ContentCards *fallback = new ContentCards(nullptr);
    return *fallback;
}

Json contentCardsJson(const QVariantMap &json)
{
    return Json::parse(QJsonDocument(QJsonObject::fromVariantMap(json)).toJson(QJsonDocument::Compact).toStdString());
}

/// The record read from the JSON, or an invalid record (logged) when it does not read.
template <typename Record, typename Model> Record contentCardsRecord(const QVariantMap &json)
{
    try {
        return Record(std::make_shared<const Model>(Model::fromJson(contentCardsJson(json))));
    } catch (const std::exception &error) {
        log().warning(std::string("Unreadable content for a card: ") + error.what());
        return Record();
    }
}

} // namespace

ContentCards::ContentCards(QObject *parent) : QObject(parent) {}

ContentCards *ContentCards::create(QQmlEngine *, QJSEngine *)
{
    ContentCards *cards = &current();
    QJSEngine::setObjectOwnership(cards, QJSEngine::CppOwnership);
    return cards;
}

void ContentCards::install(ContentCards *cards)
{
    contentCardsInstalled() = cards;
}

ContentCards &ContentCards::current()
{
    ContentCards *installed = contentCardsInstalled();
    return installed ? *installed : contentCardsDefault();
}

QFuture<std::shared_ptr<const Routine>> ContentCards::getRoutine(const std::string &id) const
{
    if (!m_services.getRoutine)
        return QtFuture::makeReadyFuture(std::shared_ptr<const Routine>());
    return failedOnThrow([&] { return m_services.getRoutine(id); });
}

QFuture<std::optional<Program>> ContentCards::getProgram(const std::string &id) const
{
    if (!m_services.getProgram)
        return QtFuture::makeReadyFuture(std::optional<Program>());
    return failedOnThrow([&] { return m_services.getProgram(id); });
}

QFuture<std::optional<User>> ContentCards::getUser(const std::string &uid) const
{
    if (!m_services.getUser)
        return QtFuture::makeReadyFuture(std::optional<User>());
    return failedOnThrow([&] { return m_services.getUser(uid); });
}

void ContentCards::openRoutine(const RoutineRecord &routine)
{
    if (!routine.isValid())
        return;
    emit routineRequested(routine);
    if (m_services.openRoutine)
        m_services.openRoutine(routine);
}

void ContentCards::openRoutineEditor(const QString &routineId, bool isDuplicating)
{
    emit routineEditorRequested(routineId, isDuplicating);
    if (m_services.openRoutineEditor)
        m_services.openRoutineEditor(routineId, isDuplicating);
}

void ContentCards::openProgram(const ProgramRecord &program)
{
    if (!program.isValid())
        return;
    emit programRequested(program);
    if (m_services.openProgram)
        m_services.openProgram(program);
}

void ContentCards::openPreset(const PresetRecord &preset)
{
    if (!preset.isValid())
        return;
    emit presetRequested(preset);
    if (m_services.openPreset)
        m_services.openPreset(preset);
}

void ContentCards::openClient(const QString &uid)
{
    emit clientRequested(uid);
    if (m_services.openClient)
        m_services.openClient(uid);
}

void ContentCards::pickClients(const QStringList &selected, std::function<void(const QStringList &)> done)
{
    if (!m_services.pickClients)
        return;
    whenDone(
        this, failedOnThrow([&] { return m_services.pickClients(selected); }),
        [done](std::optional<QStringList> chosen) {
            if (chosen)
                done(*chosen);
        },
        [](const std::exception &error) { log().severe(std::string("Error picking clients: ") + error.what()); });
}

RoutineRecord ContentCards::routineFromJson(const QVariantMap &json) const
{
    return contentCardsRecord<RoutineRecord, Routine>(json);
}

ProgramRecord ContentCards::programFromJson(const QVariantMap &json) const
{
    return contentCardsRecord<ProgramRecord, Program>(json);
}

PresetRecord ContentCards::presetFromJson(const QVariantMap &json) const
{
    return contentCardsRecord<PresetRecord, ExercisePreset>(json);
}

RoutineRecord ContentCards::routineSkeleton() const
{
    return RoutineRecord(std::make_shared<const Routine>(Routine::skeleton()));
}

ProgramRecord ContentCards::programSkeleton() const
{
    return ProgramRecord(std::make_shared<const Program>(Program::skeleton()));
}

PresetRecord ContentCards::presetSkeleton() const
{
    return PresetRecord(std::make_shared<const ExercisePreset>(ExercisePreset::skeleton()));
}

qreal ContentCards::sliderViewportFraction(qreal width)
{
    if (width < breakpoints::kExtremeVerySmall)
        return 0.9;
    if (width < breakpoints::kSmall)
        return 0.6;
    return 0.4;
}

QVariantList ContentCards::sliderColumns(int count)
{
    QVariantList columns;
    for (int first = 0; first < count; first += 2) {
        QVariantList column{first};
        if (first + 1 < count)
            column.append(first + 1);
        columns.append(QVariant(column));
    }
    return columns;
}

bool ContentCards::isVerticalProgramCard(qreal windowWidth)
{
    return breakpoints::isMediumScreen(windowWidth);
}

AvatarRowLayout ContentCards::avatarRow(int count, int maxVisible, qreal size, qreal spacing)
{
    AvatarRowLayout row;
    if (count <= 0)
        return row;
    row.avatars = std::min(count, std::max(maxVisible, 0));
    row.more = count - row.avatars;
    if (row.more > 0)
        row.moreText = QStringLiteral("+") + QString::number(row.more);
    const int circles = row.avatars + (row.more > 0 ? 1 : 0);
    row.width = circles == 0 ? 0 : (circles - 1) * spacing + size;
    return row;
}

} // namespace movara
