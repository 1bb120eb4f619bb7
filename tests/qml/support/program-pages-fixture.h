#pragma once

#include "auto_router/client-routes.h"
#include "blocs/program-page.state.h"
#include "components/pages/edit-program-page/edit-program-page.view-model.h"
#include "components/pages/knowledge/lectures-group.view-model.h"
#include "components/pages/program-page/program-page.view-model.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/dialogs/program-page-ui.h"
#include "i18n/translations.generated.h"
#include "models/schedule/sequential-schedule.model.h"
#include "quiet-program-page-services.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <map>
#include <memory>

namespace movara::test_support {

/// The program page and the program editor for the view tests: real models over a catalogue program whose
/// two template schedules "Beginner Block" and "Advanced Block" are cached; what the pages do is recorded.
class ProgramPagesFixture : public QObject {
    Q_OBJECT
    /// What happened, in order: "open <id>", "store <id>", "close".
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)
    Q_PROPERTY(movara::DialogStack *stack MEMBER m_stack)
    /// Where the screenshot cases save their pictures; empty saves none.
    Q_PROPERTY(QString screenshotDir READ screenshotDir CONSTANT)
public:
    explicit ProgramPagesFixture(QObject *parent = nullptr) : QObject(parent)
    {
        const std::vector<std::pair<std::string, std::string>> blocks = {
            {"s1", "Beginner Block"}, {"s2", "Advanced Block"}, {"s3", "Deload Block"}};
        for (const auto &[id, title] : blocks)
            m_stored[id] = SequentialSchedule::fromJson(
                {{"id", id},
                 {"title", title},
                 {"isTemplate", true},
                 {"templatePhases",
                  {{{"id", id + "a"},
                    {"title", "Foundation"},
                    {"schedule", {{{"routineId", "r1"}}, Json::object(), {{"routineId", "r2"}}, Json::object(),
                                  {{"routineId", "r3"}}, Json::object(), Json::object()}}},
                   {{"id", id + "b"},
                    {"title", "Build"},
                    {"schedule", {{{"routineId", "r1"}}, {{"routineId", "r2"}}, Json::object(), {{"routineId", "r3"}},
                                  Json::object(), Json::object(), Json::object()}}}}}});
    }
    ~ProgramPagesFixture() override
    {
        qDeleteAll(findChildren<ProgramPageViewModel *>(Qt::FindDirectChildrenOnly));
        qDeleteAll(findChildren<EditProgramPageViewModel *>(Qt::FindDirectChildrenOnly));
    }

    QStringList calls() const { return m_calls; }
    QString screenshotDir() const { return qEnvironmentVariable("MOVARA_SCREENSHOT_DIR"); }

    /// A program page: "schedules" and "lectures" as the program's id lists (two schedules by default),
    /// "name" its name and "description" its markdown.
    Q_INVOKABLE QObject *openProgram(const QVariantMap &options)
    {
        Json record = {{"id", "p1"},
                       {"name", options.value("name", "Strength Foundations").toString().toStdString()},
                       {"descriptionMarkdown",
                        options.value("description", "Eight weeks of **full-body strength**: two blocks that build "
                                                     "on each other, three workouts a week.")
                            .toString()
                            .toStdString()}};
        const QStringList schedules = options.value("schedules", QStringList{"s1", "s2"}).toStringList();
        if (!schedules.isEmpty())
            record["scheduleIds"] = toIds(schedules);
        const QStringList lectures = options.value("lectures").toStringList();
        if (!lectures.isEmpty())
            record["lectureIds"] = toIds(lectures);
        const ProgramRoute route(std::make_shared<const Program>(Program::fromJson(record)));
        return new ProgramPageViewModel(programServices(), *std::static_pointer_cast<const ProgramRouteArgs>(route.args), this);
    }

    /// The editor of a program whose schedules are the given ids; "s9" names one that no cache holds.
    Q_INVOKABLE QObject *openEditor(const QStringList &scheduleIds)
    {
        m_program = Program::fromJson({{"id", "p1"},
                                       {"name", "Strength Foundations"},
                                       {"subtitle", "Eight weeks"},
                                       {"descriptionMarkdown", "Two blocks of **full-body strength**."},
                                       {"availability", "public"},
                                       {"scheduleIds", toIds(scheduleIds)}});
        return new EditProgramPageViewModel(editorServices(), "p1", this);
    }

    /// Caches `count` more template schedules "m0", "m1", ... and answers their ids, for a long program.
    Q_INVOKABLE QStringList cacheManySchedules(int count)
    {
        QStringList ids;
        for (int i = 0; i < count; ++i) {
            const std::string id = "m" + std::to_string(i);
            m_stored[id] = SequentialSchedule::fromJson(
                {{"id", id}, {"title", "Block " + std::to_string(i)}, {"isTemplate", true}, {"templatePhases", Json::array()}});
            ids.append(QString::fromStdString(id));
        }
        return ids;
    }

    /// Drops what cacheManySchedules cached.
    Q_INVOKABLE void forgetManySchedules()
    {
        std::erase_if(m_stored, [](const auto &entry) { return entry.first.front() == 'm'; });
    }

    Q_INVOKABLE QStringList scheduleIds(QObject *editor) const
    {
        QStringList ids;
        for (const std::string &id : qobject_cast<EditProgramPageViewModel *>(editor)->scheduleIds())
            ids.append(QString::fromStdString(id));
        return ids;
    }

signals:
    void callsChanged();

private:
    static Json toIds(const QStringList &ids)
    {
        Json list = Json::array();
        for (const QString &id : ids)
            list.push_back(id.toStdString());
        return list;
    }

    void record(const QString &call)
    {
        m_calls.append(call);
        emit callsChanged();
    }

    CommonDialogs &dialogs()
    {
        if (!m_dialogs)
            m_dialogs = std::make_unique<CommonDialogs>(*m_stack, Texts::instance(), DialogRoutes{});
        return *m_dialogs;
    }

    SchedulePtr cached(const std::string &id) const
    {
        const auto found = m_stored.find(id);
        return found == m_stored.end() ? SchedulePtr() : found->second;
    }

    ProgramPageViewModel::Services programServices()
    {
        ProgramPageViewModel::Services s;
        s.makeState = [this](ProgramPageState::Options options) {
            ProgramPageUi::Routes routes;
            routes.page = {[](const std::string &) {}, [](const std::vector<std::string> &) {}, [] {}};
            routes.closePage = [](const SchedulePtr &) {};
            routes.pickRoutine = [](const std::string &) {
                return QtFuture::makeReadyFuture(std::optional<std::vector<std::string>>());
            };
            auto state = quietProgramPageServices(std::make_shared<ProgramPageUi>(dialogs(), nullptr, std::move(routes)),
                                                  [this](const std::string &id) { record(QString::fromStdString("store " + id)); });
            state.getScheduleStatus = [this](const std::string &id) { return QtFuture::makeReadyFuture(cached(id)); };
            return std::make_unique<ProgramPageState>(std::move(state), std::move(options));
        };
        s.getScheduleStatusSync = [this](const std::string &id) { return cached(id); };
        s.getScheduleStatus = [this](const std::string &id) { return QtFuture::makeReadyFuture(cached(id)); };
        s.dialogs = &dialogs();
        s.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
        s.openSchedule = [this](const std::string &id) { record(QString::fromStdString("open " + id)); };
        s.defaultHeaderImage = QStringLiteral("qrc:/assets/images/jump.jpg");
        // "l1" is the only lecture there is.
        s.makeLecturesGroup = [this](const std::vector<std::string> &ids, QObject *parent) -> QObject * {
            knowledge::LecturesGroupServices group;
            group.getLecture = [](const std::string &id) {
                std::optional<Tutor> found;
                if (id == "l1")
                    found = Tutor::fromJson({{"id", "l1"}, {"title", "Warm-up Basics"}, {"mediaType", "video"}});
                return QtFuture::makeReadyFuture(found);
            };
            group.openLecture = [this](const Tutor &lecture) { record(QString::fromStdString("lecture " + *lecture.id)); };
            return new knowledge::LecturesGroupViewModel(ids, std::move(group), parent);
        };
        return s;
    }

    EditProgramPageViewModel::Services editorServices()
    {
        EditProgramPageViewModel::Services s;
        s.getProgram = [this](const std::string &) { return QtFuture::makeReadyFuture(std::optional<Program>(m_program)); };
        s.createProgram = [] { return Program::fromJson({{"id", "fresh"}, {"name", ""}, {"availability", "public"}}); };
        s.editProgram = [this](const Program &program) {
            record(QString::fromStdString("store " + program.id));
            return QtFuture::makeReadyFuture();
        };
        s.getScheduleSync = [this](const std::string &id) { return cached(id); };
        s.pickableSchedules = [this] {
            std::vector<SchedulePtr> all;
            for (const auto &[id, schedule] : m_stored)
                all.push_back(schedule);
            return all;
        };
        s.openSchedule = [this](const std::string &id) { record(QString::fromStdString("open " + id)); };
        s.dialogs = &dialogs();
        s.closePage = [this] { record(QStringLiteral("close")); };
        return s;
    }

    DialogStack *m_stack = nullptr;
    std::unique_ptr<CommonDialogs> m_dialogs;
    std::map<std::string, SchedulePtr> m_stored;
    Program m_program = Program::fromJson({{"id", "p1"}, {"name", ""}});
    QStringList m_calls;
};

} // namespace movara::test_support
