#include "blocs/questionnaire-answer-map.h"

#include "utils/questionnaire/questionnaire-utils.h"

#include <QJSValue>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace movara {

namespace {

/// A list position written as a path key; none for any other key.
std::optional<size_t> listIndex(const std::string &key)
{
    size_t index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    return error == std::errc() && end == key.data() + key.size() && !key.empty() ? std::optional<size_t>(index)
                                                                                 : std::nullopt;
}

/// The child of a section for reading; none when it is missing.
const Json *child(const Json &section, const std::string &key)
{
    if (section.is_object()) {
        const auto it = section.find(key);
        return it == section.end() ? nullptr : &*it;
    }
    if (section.is_array())
        if (const auto index = listIndex(key); index && *index < section.size())
            return &section[*index];
    return nullptr;
}

/// The section that holds the path's last key, made on the way where missing or not a section; none only
/// when a list position lies beyond the end of its list.
Json *parentFor(Json &answers, const QuestionnaireAnswerMap::Path &path)
{
    Json *section = &answers;
    for (size_t step = 0; step + 1 < path.size(); ++step) {
        const std::string &key = path[step];
        if (section->is_array()) {
            const auto index = listIndex(key);
            if (!index || *index >= section->size())
                return nullptr;
            section = &(*section)[*index];
        } else {
            if (!section->is_object())
                *section = Json::object();
            section = &(*section)[key];
        }
        if (!section->is_object() && !section->is_array())
            *section = Json::object();
    }
    return section;
}

} // namespace

QuestionnaireAnswerMap::QuestionnaireAnswerMap(Json answers, QObject *parent) : QObject(parent)
{
    m_answers = answers.is_object() ? std::move(answers) : Json::object();
}

void QuestionnaireAnswerMap::setAnswers(Json answers)
{
    m_answers = answers.is_object() ? std::move(answers) : Json::object();
    notify();
}

void QuestionnaireAnswerMap::edit(const std::function<void(Json &answers)> &change)
{
    change(m_answers);
    if (!m_answers.is_object())
        m_answers = Json::object();
    notify();
}

const Json *QuestionnaireAnswerMap::get(const Path &path) const
{
    const Json *value = &m_answers;
    for (const std::string &key : path)
        if (!(value = child(*value, key)))
            return nullptr;
    return value;
}

void QuestionnaireAnswerMap::set(const Path &path, Json value)
{
    if (path.empty())
        return setAnswers(std::move(value));
    Json *section = parentFor(m_answers, path);
    if (!section)
        return;
    if (section->is_array()) {
        const auto index = listIndex(path.back());
        if (!index || *index > section->size())
            return;
        if (*index == section->size())
            section->push_back(std::move(value));
        else
            (*section)[*index] = std::move(value);
    } else {
        (*section)[path.back()] = std::move(value);
    }
    notify();
}

void QuestionnaireAnswerMap::toggle(const Path &path, const Json &value)
{
    const Json *current = get(path);
    Json list = current && current->is_array() ? *current : Json::array();
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end())
        list.erase(found);
    else
        list.push_back(value);
    set(path, std::move(list));
}

void QuestionnaireAnswerMap::remove(const Path &path)
{
    if (path.empty() || !get(path))
        return;
    Path parentPath(path.begin(), path.end() - 1);
    Json *section = parentPath.empty() ? &m_answers : const_cast<Json *>(get(parentPath));
    if (section->is_object())
        section->erase(path.back());
    else if (const auto index = listIndex(path.back()); section->is_array() && index)
        section->erase(section->begin() + std::ptrdiff_t(*index));
    notify();
}

QuestionnaireAnswerMap *QuestionnaireAnswerMap::deepCopy() const
{
    return new QuestionnaireAnswerMap(m_answers);
}

QVariant QuestionnaireAnswerMap::value(const QString &path) const
{
    const Json *found = get(QuestionnaireAnswerMap::path(path));
    return found ? toVariant(*found) : QVariant::fromValue(nullptr);
}

void QuestionnaireAnswerMap::setValue(const QString &path, const QVariant &value)
{
    set(QuestionnaireAnswerMap::path(path), fromVariant(value));
}

void QuestionnaireAnswerMap::toggleValue(const QString &path, const QVariant &value)
{
    toggle(QuestionnaireAnswerMap::path(path), fromVariant(value));
}

void QuestionnaireAnswerMap::removeValue(const QString &path)
{
    remove(QuestionnaireAnswerMap::path(path));
}

QVariant QuestionnaireAnswerMap::durationMinutes(Kind kind) const
{
    const auto questionnaireKind = kind == Kind::Handstand  ? questionnaire::QuestionnaireKind::handstand
                                   : kind == Kind::Mobility ? questionnaire::QuestionnaireKind::mobility
                                                            : questionnaire::QuestionnaireKind::program;
    const auto minutes = questionnaire::getScheduleDurationMinutes(m_answers, questionnaireKind);
    return minutes ? QVariant(*minutes) : QVariant::fromValue(nullptr);
}

QuestionnaireAnswerMap::Path QuestionnaireAnswerMap::path(const QString &dotted)
{
    Path keys;
    for (const QString &key : dotted.split('.', Qt::SkipEmptyParts))
        keys.push_back(key.toStdString());
    return keys;
}

Json QuestionnaireAnswerMap::fromVariant(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return fromVariant(value.value<QJSValue>().toVariant());
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return nullptr;
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return value.toLongLong();
    case QMetaType::Float:
    case QMetaType::Double: {
        // QML numbers are reals: a whole one is an index or a typed number and is stored as an integer.
        const double number = value.toDouble();
        if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 9.0e15)
            return static_cast<int64_t>(number);
        return number;
    }
    case QMetaType::QString: return value.toString().toStdString();
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        Json list = Json::array();
        for (const QVariant &item : value.toList())
            list.push_back(fromVariant(item));
        return list;
    }
    case QMetaType::QVariantMap: {
        Json map = Json::object();
        const QVariantMap entries = value.toMap();
        for (auto it = entries.begin(); it != entries.end(); ++it)
            map[it.key().toStdString()] = fromVariant(it.value());
        return map;
    }
    default: return value.canConvert<QString>() ? Json(value.toString().toStdString()) : Json(nullptr);
    }
}

QVariant QuestionnaireAnswerMap::toVariant(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::boolean: return value.get<bool>();
    case Json::value_t::number_integer: return QVariant::fromValue(value.get<qint64>());
    case Json::value_t::number_unsigned: return QVariant::fromValue(value.get<quint64>());
    case Json::value_t::number_float: return value.get<double>();
    case Json::value_t::string: return QString::fromStdString(value.get<std::string>());
    case Json::value_t::array: {
        QVariantList list;
        for (const Json &item : value)
            list.append(toVariant(item));
        return list;
    }
    case Json::value_t::object: {
        QVariantMap map;
        for (auto it = value.begin(); it != value.end(); ++it)
            map.insert(QString::fromStdString(it.key()), toVariant(it.value()));
        return map;
    }
    default: return QVariant::fromValue(nullptr);
    }
}

void QuestionnaireAnswerMap::notify()
{
    ++m_revision;
    emit changed();
}

} // namespace movara
