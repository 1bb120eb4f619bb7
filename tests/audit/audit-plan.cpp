#include "audit-plan.h"

#include <QFile>
#include <QRegularExpression>

namespace movara::test_support {

AuditPlan AuditPlan::read(const QString &path, QString &error)
{
    AuditPlan plan;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "the plan " + path + " cannot be read";
        return plan;
    }
    static const QRegularExpression kSpace(QStringLiteral("\\s+"));
    int number = 0;
    for (const QString &raw : QString::fromUtf8(file.readAll()).split('\n')) {
        ++number;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList words = line.split(kSpace);
        if (words.front() == QLatin1String("owner") && words.size() >= 3) {
            plan.owners.insert(words[1], line.section(kSpace, 2));
            continue;
        }
        if (words.front() == QLatin1String("host") && words.size() == 3) {
            plan.hostOwners.insert(words[1], words[2]);
            continue;
        }
        if (words.front() != QLatin1String("route") || words.size() < 5) {
            error = QStringLiteral("line %1 of the plan is neither an owner nor a route: %2").arg(number).arg(line);
            return plan;
        }
        PlannedRoute route;
        route.name = words[1];
        route.user = words[2].section('@', 0, 0);
        route.edition = words[2].section('@', 1);
        route.owner = words[3];
        route.location = words[4];
        route.steps = words.mid(5);
        route.line = number;
        if (!plan.owners.contains(route.owner)) {
            error = QStringLiteral("line %1 of the plan names the owner %2, which no owner line gives").arg(number).arg(route.owner);
            return plan;
        }
        plan.routes << route;
    }
    return plan;
}

const PlannedRoute *AuditPlan::route(const QString &name) const
{
    for (const PlannedRoute &route : routes)
        if (route.name == name)
            return &route;
    return nullptr;
}

QString AuditPlan::hostOwner(const QString &route, const QString &host, const QString &fallback) const
{
    return hostOwners.value(host + '@' + route, hostOwners.value(host, fallback));
}

QString fillLocation(const QString &location, const backend::Json &manifest, QString &missing)
{
    static const QRegularExpression kName(QStringLiteral("\\{([A-Za-z]+)\\}"));
    QString filled = location;
    for (auto it = kName.globalMatch(location); it.hasNext();) {
        const QString name = it.next().captured(1);
        const std::string key = name.toStdString();
        std::string value;
        if (manifest["ids"].contains(key) && manifest["ids"][key].is_string())
            value = manifest["ids"][key].get<std::string>();
        else if (manifest["accounts"].contains(key))
            value = manifest["accounts"][key].value("uid", std::string());
        else if (key == "organization")
            value = manifest.value("organization", std::string());
        if (value.empty() && missing.isEmpty())
            missing = name;
        filled.replace('{' + name + '}', QString::fromStdString(value));
    }
    return filled;
}

std::optional<Finding> Finding::parse(const QString &line)
{
    if (line.trimmed().isEmpty() || line.trimmed().startsWith('#'))
        return std::nullopt;
    const QStringList parts = line.split(QStringLiteral(" | "));
    if (parts.size() != 5)
        return std::nullopt;
    return Finding{parts[0].trimmed(), parts[1].trimmed(), parts[2].trimmed(), parts[3].trimmed(), parts[4].trimmed()};
}

QHash<QString, Finding> readKnownFindings(const QString &path)
{
    QHash<QString, Finding> known;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return known;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n'))
        if (const auto finding = Finding::parse(line))
            known.insert(finding->key(), *finding);
    return known;
}

} // namespace movara::test_support
