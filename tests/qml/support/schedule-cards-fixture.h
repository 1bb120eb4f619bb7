#pragma once

#include "components/content-cards/content-links.singleton.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QPromise>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>

namespace movara::test_support {

/// Sets the schedule card links for one test file: schedules load when the test answers them, the account is
/// the one the test sets, the naming dialog answers as told, and opened pages stay open until the test closes
/// them. The links go back to none when it ends.
class ScheduleCardsFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString uid MEMBER m_uid)
    Q_PROPERTY(bool names MEMBER m_names)
    Q_PROPERTY(int namingDialogs MEMBER m_namingDialogs NOTIFY recorded)
    Q_PROPERTY(int openPages READ openPages NOTIFY recorded)
public:
    explicit ScheduleCardsFixture(QObject *parent = nullptr) : QObject(parent)
    {
        ContentLinks::current().setServices(ContentLinks::Services{
            .getSchedule =
                [this](const std::string &id) {
                    auto promise = std::make_shared<QPromise<std::shared_ptr<SequentialSchedule>>>();
                    promise->start();
                    m_schedules[QString::fromStdString(id)] = promise;
                    return promise->future();
                },
            .signedInUid = [this] { return m_uid.isEmpty() ? std::nullopt : std::optional<std::string>(m_uid.toStdString()); },
            .isCoach = [] { return false; },
            .createSchedule = [](const std::optional<std::string> &, bool) { return SequentialSchedule::create(); },
            .nameProgram =
                [this](const std::shared_ptr<SequentialSchedule> &) {
                    ++m_namingDialogs;
                    emit recorded();
                    return QtFuture::makeReadyFuture(m_names);
                },
            .openSchedule = [this](const ScheduleOpening &) { return openPage(); },
            .openProgramPage = [this](const std::string &) { return openPage(); },
        });
    }
    ~ScheduleCardsFixture() override { ContentLinks::current().setServices({}); }

    int openPages() const { return static_cast<int>(m_pages.size()); }

    /// Answers the pending load of the id with the schedule of the JSON, or with none for null.
    Q_INVOKABLE void answerSchedule(const QString &id, const QVariant &json)
    {
        const auto pending = m_schedules.find(id);
        if (pending == m_schedules.end())
            return;
        std::shared_ptr<SequentialSchedule> schedule;
        if (json.isValid() && !json.isNull())
            schedule = std::make_shared<SequentialSchedule>(SequentialSchedule::recordFromJson(Json::parse(
                QJsonDocument(QJsonObject::fromVariantMap(json.toMap())).toJson(QJsonDocument::Compact).toStdString())));
        pending->second->addResult(schedule);
        pending->second->finish();
        m_schedules.erase(pending);
    }

    /// Forgets the pages and dialogs of the test before; their cards are gone.
    Q_INVOKABLE void reset()
    {
        m_pages.clear();
        m_namingDialogs = 0;
        emit recorded();
    }

    /// Closes the page opened last.
    Q_INVOKABLE void closePage()
    {
        if (m_pages.empty())
            return;
        auto page = m_pages.back();
        m_pages.pop_back();
        page->finish();
        emit recorded();
    }

    /// A schedule record whose next cycle is being generated.
    Q_INVOKABLE movara::ScheduleRecord updatingSchedule(const QString &title) const
    {
        auto schedule = std::make_shared<SequentialSchedule>(SequentialSchedule::recordFromJson({{"id", "u1"}, {"title", title.toStdString()}}));
        schedule->isUpdating = true;
        return ScheduleRecord(schedule);
    }

signals:
    void recorded();

private:
    QFuture<void> openPage()
    {
        auto page = std::make_shared<QPromise<void>>();
        page->start();
        m_pages.push_back(page);
        emit recorded();
        return page->future();
    }

    std::map<QString, std::shared_ptr<QPromise<std::shared_ptr<SequentialSchedule>>>> m_schedules;
    std::vector<std::shared_ptr<QPromise<void>>> m_pages;
    QString m_uid;
    bool m_names = false;
    int m_namingDialogs = 0;
};

} // namespace movara::test_support
