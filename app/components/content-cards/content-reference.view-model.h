#pragma once

#include "components/content-cards/content-records.h"
#include "components/content-cards/schedule-records.h"

#include <QFuture>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace movara {

/// Who a found item belongs to: the user who made it and its organisation, each none when the record names
/// none (the shipped catalogue's items belong to no organisation).
struct ContentOwner {
    std::optional<std::string> creator;
    std::optional<std::string> organization;
};

/// The live card of one content reference in a Markdown text: loads the item by its id when first shown and
/// is waiting, found or not found. References come from stored or generated text, so an id that cannot be
/// a document id is not found without asking any loader.
class ContentReferenceViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// "exercise", "workout", "program" or "article".
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString referenceId READ referenceId WRITE setReferenceId NOTIFY referenceIdChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(movara::PresetRecord preset READ preset NOTIFY stateChanged)
    Q_PROPERTY(movara::RoutineRecord routine READ routine NOTIFY stateChanged)
    Q_PROPERTY(movara::ScheduleRecord schedule READ schedule NOTIFY stateChanged)
    Q_PROPERTY(movara::ArticleRecord article READ article NOTIFY stateChanged)
    /// "Exercise not found: " and the id as written, and so on for each kind.
    Q_PROPERTY(QString notFoundText READ notFoundText NOTIFY referenceIdChanged)
public:
    enum State { Waiting, Found, NotFound };
    Q_ENUM(State)

    explicit ContentReferenceViewModel(QObject *parent = nullptr) : QObject(parent) {}

    QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    QString referenceId() const { return m_id; }
    void setReferenceId(const QString &id);
    State state() const { return m_state; }
    PresetRecord preset() const { return m_preset; }
    RoutineRecord routine() const { return m_routine; }
    ScheduleRecord schedule() const { return m_schedule; }
    ArticleRecord article() const { return m_article; }
    QString notFoundText() const;
    const ContentOwner &owner() const { return m_owner; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void kindChanged();
    void referenceIdChanged();
    void stateChanged();

private:
    void settle(State state);
    template <typename T, typename OnValue> void load(QFuture<T> future, OnValue onValue);

    QString m_kind;
    QString m_id;
    State m_state = Waiting;
    PresetRecord m_preset;
    RoutineRecord m_routine;
    ScheduleRecord m_schedule;
    ArticleRecord m_article;
    ContentOwner m_owner;
};

} // namespace movara
