#pragma once

#include "components/content-cards/content-cards.singleton.h"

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

/// Sets the card services for one test file: routines are answered when the test says so, users are the
/// ones the test set (every other uid does not exist). The services go back to none when it ends.
class ContentCardsFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList askedRoutines READ askedRoutines NOTIFY askedRoutinesChanged)
public:
    explicit ContentCardsFixture(QObject *parent = nullptr) : QObject(parent)
    {
        ContentCards::current().setServices(ContentCards::Services{
            .getRoutine =
                [this](const std::string &id) {
                    auto promise = std::make_shared<QPromise<std::shared_ptr<const Routine>>>();
                    promise->start();
                    m_routines[QString::fromStdString(id)] = promise;
                    m_asked.append(QString::fromStdString(id));
                    emit askedRoutinesChanged();
                    return promise->future();
                },
            .getUser =
                [this](const std::string &uid) {
                    const auto found = m_users.find(QString::fromStdString(uid));
                    return QtFuture::makeReadyFuture(found == m_users.end() ? std::optional<User>() : found->second);
                },
        });
    }
    ~ContentCardsFixture() override { ContentCards::current().setServices({}); }

    QStringList askedRoutines() const { return m_asked; }

    /// Answers the pending load of the id with the routine of the JSON, or with none for null.
    Q_INVOKABLE void answerRoutine(const QString &id, const QVariant &json)
    {
        const auto pending = m_routines.find(id);
        if (pending == m_routines.end())
            return;
        std::shared_ptr<const Routine> routine;
        if (json.isValid() && !json.isNull())
            routine = std::make_shared<const Routine>(Routine::fromJson(fixtureJson(json.toMap())));
        pending->second->addResult(routine);
        pending->second->finish();
        m_routines.erase(pending);
    }

    Q_INVOKABLE void setUser(const QString &uid, const QVariantMap &json) { m_users[uid] = User::fromJson(fixtureJson(json)); }

signals:
    void askedRoutinesChanged();

private:
    static Json fixtureJson(const QVariantMap &map)
    {
        return Json::parse(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact).toStdString());
    }

    std::map<QString, std::shared_ptr<QPromise<std::shared_ptr<const Routine>>>> m_routines;
    std::map<QString, User> m_users;
    QStringList m_asked;
};

} // namespace movara::test_support
