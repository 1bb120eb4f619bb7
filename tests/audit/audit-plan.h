#pragma once

#include "backend/json.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace movara::test_support {

/// A route of the route table as the audit opens it: as whom, in which edition, at which location (with the
/// seed's ids in braces: "/content/routines/{routine}"), then the clicks that open a page the router only opens by
/// value, from the page the location shows ("click:editButton", "wait:schedulePage").
struct PlannedRoute {
    QString name;
    /// "guest" (nobody signed in), "athlete", "coach", "admin" or "partner".
    QString user;
    /// The edition the App starts as; empty for this build's own.
    QString edition;
    /// The key of the later work that owns the route's page (see AuditPlan::ownerTitle).
    QString owner;
    QString location;
    QStringList steps;
    int line = 0;

    /// "coach" or "guest@RAVELIN": who opens the route, and where.
    QString startKey() const { return edition.isEmpty() ? user : user + '@' + edition; }
};

/// The audit's plan, read from its file: the owners by key, and one line per route of the route table.
struct AuditPlan {
    QHash<QString, QString> owners;
    QList<PlannedRoute> routes;
    /// The owner key of what asks a host outside this machine, by host ("images.unsplash.com") or by host on one
    /// route ("movara.app@LectureRoute"); the plan's lines "host HOST[@ROUTE] OWNER".
    QHash<QString, QString> hostOwners;

    /// Fails with a text naming the line that it cannot read.
    static AuditPlan read(const QString &path, QString &error);
    /// The title of the later work that an owner key names; the key itself when the plan has no such owner.
    QString ownerTitle(const QString &key) const { return owners.value(key, key); }
    const PlannedRoute *route(const QString &name) const;
    /// The owner key of a request to `host` from the route's page; `fallback` when the plan names none.
    QString hostOwner(const QString &route, const QString &host, const QString &fallback) const;
};

/// The location with the seed's ids in place of "{name}" (from the manifest's "ids", or an account's uid as
/// "{athlete}"); `missing` gets the first name that the manifest lacks.
QString fillLocation(const QString &location, const backend::Json &manifest, QString &missing);

/// One thing the audit found wrong: on which route, in which language, by which check, and what exactly; a line
/// of the known-findings file adds the owner.
struct Finding {
    QString route;
    QString language;
    QString check;
    QString detail;
    QString owner;

    QString key() const { return route + " | " + language + " | " + check + " | " + detail; }
    QString line() const { return key() + " | " + owner; }
    /// A line of the known-findings file; none for a comment, an empty or a malformed line.
    static std::optional<Finding> parse(const QString &line);
};

/// The findings of the known-findings file, by key.
QHash<QString, Finding> readKnownFindings(const QString &path);

} // namespace movara::test_support
