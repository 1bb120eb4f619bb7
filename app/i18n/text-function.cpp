#include "i18n/text-function.h"

#include "i18n/text-tree.h"

#include <QLocale>

#include <cmath>

namespace movara {

MissingTextArgument::MissingTextArgument(const QString &key, const QString &param)
    : std::invalid_argument(QStringLiteral("%1: argument \"%2\" is missing or not usable").arg(key, param).toStdString())
{
}

QString numberText(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.0e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString realText(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (std::isfinite(value) && !text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

QString argumentText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
    case QMetaType::QVariantMap:
        return value.toMap().value(QStringLiteral("text")).toString();
    default:
        break;
    }
    if (value.metaType() == QMetaType::fromType<TextSpan>())
        return value.value<TextSpan>().text;
    return value.toString();
}

namespace {

TextSpan argumentSpan(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<TextSpan>())
        return value.value<TextSpan>();
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        return {map.value(QStringLiteral("text")).toString(), map.value(QStringLiteral("style")).toString()};
    }
    return {argumentText(value), {}};
}

} // namespace

QString TextFunction::keyOf() const
{
    return QStringView(m_tree->catalog().keys[m_id].key).toString();
}

TextKind TextFunction::kind() const
{
    return m_tree->catalog().keys[m_id].kind;
}

QStringList TextFunction::parameters() const
{
    QStringList names;
    for (const TextParam &param : m_tree->catalog().paramsOf(m_id))
        names.append(QString::fromLatin1(param.name));
    return names;
}

QVariant TextFunction::argument(const QVariantMap &args, const TextParam &param) const
{
    const auto it = args.find(QString::fromLatin1(param.name));
    if (it == args.end())
        throw MissingTextArgument(keyOf(), param.name);
    return *it;
}

QStringList TextFunction::textArguments(const QVariantMap &args) const
{
    QStringList texts;
    for (const TextParam &param : m_tree->catalog().paramsOf(m_id)) {
        const QVariant value = argument(args, param);
        // A caller that formatted a real number itself passes its text, which stands as given.
        const bool asReal = param.type == TextParamType::real && value.typeId() != QMetaType::QString
                            && value.canConvert<double>();
        texts.append(asReal ? realText(value.toDouble()) : argumentText(value));
    }
    return texts;
}

QString TextFunction::operator()(const QVariantMap &args) const
{
    const TextCatalog &catalog = m_tree->catalog();
    switch (kind()) {
    case TextKind::plain:
        return m_tree->textOf(m_id);
    case TextKind::parameterised:
        return m_tree->formatOf(m_id, textArguments(args));
    case TextKind::plural:
        for (const TextParam &param : catalog.paramsOf(m_id)) {
            if (param.type != TextParamType::count)
                continue;
            bool isNumber = false;
            const double count = argument(args, param).toDouble(&isNumber);
            if (!isNumber)
                throw MissingTextArgument(keyOf(), param.name);
            return m_tree->pluralOf(m_id, count, textArguments(args));
        }
        break;
    case TextKind::rich: {
        QString joined;
        for (const TextSpan &span : rich(args))
            joined += span.text;
        return joined;
    }
    }
    return {};
}

RichText TextFunction::rich(const QVariantMap &args) const
{
    if (kind() != TextKind::rich)
        return {TextSpan{(*this)(args), {}}};
    RichText spans;
    for (const TextParam &param : m_tree->catalog().paramsOf(m_id))
        spans.append(argumentSpan(argument(args, param)));
    return m_tree->richOf(m_id, spans);
}

} // namespace movara
