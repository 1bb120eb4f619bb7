#include "components/shared/dialogs/dialog-stack.h"

#include <QPromise>

#include <algorithm>
#include <cmath>
#include <utility>

namespace movara {

void ProgressHolder::setValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged();
}

int ProgressHolder::percent() const
{
    return static_cast<int>(std::trunc(m_value * 100));
}

struct DialogStack::Open {
    int id;
    Request request;
    bool checked = false;
    bool answered = false;
    QPromise<DialogOutcome> promise;
    QPromise<DialogOutcome> answer;
};

DialogStack::DialogStack(QObject *parent) : QAbstractListModel(parent) {}

DialogStack::~DialogStack()
{
    // Whoever still waits for an open dialog learns that it closed without a choice. A waiter runs at once
    // and may open or close a dialog here, so the answered ones are taken out of the list first.
    const std::vector<std::unique_ptr<Open>> open = std::exchange(m_open, {});
    for (const auto &dialog : open) {
        settleAnswer(*dialog, QVariant());
        dialog->promise.addResult(DialogOutcome{QVariant(), dialog->checked});
        dialog->promise.finish();
    }
    settleNoneLeaving();
}

DialogStack::Shown DialogStack::show(Request request)
{
    auto open = std::make_unique<Open>();
    open->id = m_nextId++;
    open->request = std::move(request);
    open->promise.start();
    open->answer.start();
    Shown shown{open->id, open->promise.future(), open->answer.future()};
    const int row = count();
    beginInsertRows({}, row, row);
    m_open.push_back(std::move(open));
    endInsertRows();
    emit countChanged();
    // After the row is in: a view made now finds the dialog there.
    if (!std::exchange(m_used, true))
        emit usedChanged();
    return shown;
}

bool DialogStack::isOpen(int id) const
{
    return rowOf(id) >= 0;
}

void DialogStack::answer(int id, const QVariant &value)
{
    const int row = rowOf(id);
    if (row < 0 || m_open[static_cast<size_t>(row)]->answered)
        return;
    settleAnswer(*m_open[static_cast<size_t>(row)], value);
    emit answered(id);
}

bool DialogStack::isLeaving(int id) const
{
    const int row = rowOf(id);
    return row >= 0 && m_open[static_cast<size_t>(row)]->answered;
}

QFuture<void> DialogStack::whenNoneLeaving()
{
    auto waiter = std::make_shared<QPromise<void>>();
    waiter->start();
    QFuture<void> settled = waiter->future();
    if (anyLeaving())
        m_noneLeaving.push_back(std::move(waiter));
    else
        waiter->finish();
    return settled;
}

void DialogStack::close(int id, const QVariant &value)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    emit closing(id);
    beginRemoveRows({}, row, row);
    std::unique_ptr<Open> open = std::move(m_open[static_cast<size_t>(row)]);
    m_open.erase(m_open.begin() + row);
    endRemoveRows();
    emit countChanged();
    // The outcome goes out after the dialog is gone, so whoever continues sees it closed; an answer not
    // given at a click goes first, so that a waiter on it never comes after one on the outcome.
    const bool answeredNow = !open->answered;
    settleAnswer(*open, value);
    if (answeredNow)
        emit answered(id);
    open->promise.addResult(DialogOutcome{value, open->checked});
    open->promise.finish();
    if (!anyLeaving())
        settleNoneLeaving();
}

bool DialogStack::anyLeaving() const
{
    return std::any_of(m_open.begin(), m_open.end(), [](const auto &open) { return open->answered; });
}

void DialogStack::settleAnswer(Open &open, const QVariant &value)
{
    if (open.answered)
        return;
    open.answered = true;
    open.answer.addResult(DialogOutcome{value, open.checked});
    open.answer.finish();
}

void DialogStack::settleNoneLeaving()
{
    // A waiter may open and answer another dialog at once: it waits anew, in the list taken afresh.
    const std::vector<std::shared_ptr<QPromise<void>>> waiters = std::exchange(m_noneLeaving, {});
    for (const auto &waiter : waiters)
        waiter->finish();
}

void DialogStack::dismiss(int id)
{
    const int row = rowOf(id);
    if (row >= 0 && m_open[static_cast<size_t>(row)]->request.dismissible)
        close(id, QVariant());
}

void DialogStack::setChecked(int id, bool checked)
{
    const int row = rowOf(id);
    if (row < 0 || m_open[static_cast<size_t>(row)]->checked == checked)
        return;
    m_open[static_cast<size_t>(row)]->checked = checked;
    emit dataChanged(index(row), index(row), {CheckedRole});
}

void DialogStack::activateLink(const QString &link)
{
    emit linkActivated(link);
}

int DialogStack::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant DialogStack::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Open &open = *m_open[static_cast<size_t>(index.row())];
    const Request &request = open.request;
    switch (role) {
    case DialogIdRole: return open.id;
    case KindRole: return QVariant::fromValue(request.kind);
    case TitleRole: return request.title;
    case MessageRole: return request.message;
    case SubtitleRole: return request.subtitle;
    case ButtonsRole: {
        QVariantList buttons;
        for (const DialogButton &button : request.buttons)
            buttons.append(QVariant::fromValue(button));
        return buttons;
    }
    case DismissibleRole: return request.dismissible;
    case ProgressRole: return QVariant::fromValue(request.progress.data());
    case CheckedRole: return open.checked;
    case BodyRole: return request.body;
    case BodyModelRole: return QVariant::fromValue(request.bodyModel.data());
    default: return {};
    }
}

QHash<int, QByteArray> DialogStack::roleNames() const
{
    return {{DialogIdRole, "dialogId"}, {KindRole, "kind"},         {TitleRole, "title"},
            {MessageRole, "message"},   {SubtitleRole, "subtitle"}, {ButtonsRole, "buttons"},
            {DismissibleRole, "dismissible"}, {ProgressRole, "progress"}, {CheckedRole, "checked"},
            {BodyRole, "body"}, {BodyModelRole, "bodyModel"}};
}

int DialogStack::rowOf(int id) const
{
    for (size_t row = 0; row < m_open.size(); ++row) {
        if (m_open[row]->id == id)
            return static_cast<int>(row);
    }
    return -1;
}

} // namespace movara
