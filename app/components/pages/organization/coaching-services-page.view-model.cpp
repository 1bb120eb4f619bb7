#include "components/pages/organization/coaching-services-page.view-model.h"

#include "components/pages/organization/organization-rules.h"
#include "i18n/text-tree.h"
#include "i18n/translations.generated.h"
#include "utils/when-done.h"

#include <array>
#include <cmath>

namespace movara::organization {

namespace {

constexpr std::array<const char *, 4> kBillingCycles = {"one-time", "weekly", "monthly", "yearly"};
constexpr std::array<const char *, 5> kCategories = {"strength", "cardio", "flexibility", "nutrition", "general"};
constexpr std::array<const char *, 4> kLevels = {"beginner", "intermediate", "advanced", "all-levels"};
constexpr int kHighlightsShown = 3;

auto *servicesTexts()
{
    return Texts::instance().organization()->services();
}

/// A sample service in the current language: its texts are the text tree's "samples.<key>..." entries.
CoachingService sample(const QString &key, double price, const char *cycle, const char *category, const char *level,
                       int64_t weeks, int64_t minutes, int64_t perWeek)
{
    const TextTree &tree = *Texts::instance().tree();
    const auto text = [&tree, &key](const QString &suffix) {
        return tree.text(QStringLiteral("organization.services.samples.") + key + suffix).toStdString();
    };
    CoachingService service = CoachingService::create("", text(QStringLiteral("Description")), text(QStringLiteral("Name")),
                                                      price, cycle);
    for (int i = 1; i <= 3; ++i) {
        service.features.push_back(text(QStringLiteral("Highlight") + QString::number(i)));
        service.includedServices.push_back(text(QStringLiteral("Included") + QString::number(i)));
    }
    service.category = category;
    service.difficultyLevel = level;
    service.durationWeeks = weeks;
    service.durationMinutes = minutes;
    service.timesPerWeek = perWeek;
    return service;
}

/// The price with its billing cycle in the current language; a cycle this page does not know stands as stored.
QString priceText(const CoachingService &service)
{
    auto *t = servicesTexts();
    const QString price = QString::fromStdString(service.formattedPrice());
    const std::string &cycle = service.billingCycle;
    return cycle == "one-time"  ? t->priceOneTime(price)
        : cycle == "weekly"     ? t->pricePerWeek(price)
        : cycle == "monthly"    ? t->pricePerMonth(price)
        : cycle == "yearly"     ? t->pricePerYear(price)
                                : price + u' ' + QString::fromStdString(cycle);
}

/// A category or level chip: the current language's label of the stored value; a value without a label
/// shows as stored, upper-cased.
QString tagText(const std::string &stored)
{
    const QString value = QString::fromStdString(stored);
    for (const auto &[key, label] : servicesTexts()->tags())
        if (key == value)
            return label;
    return value.toUpper();
}

} // namespace

CoachingServicesPageViewModel::CoachingServicesPageViewModel(Services services, QObject *parent)
    : QAbstractListModel(parent), m_services(std::move(services))
{
    load();
}

void CoachingServicesPageViewModel::load()
{
    if (!m_services.load) {
        replaceAll(sampleServices());
        return;
    }
    m_loading = true;
    whenDone(
        this, m_services.load(),
        [this](const std::optional<std::vector<CoachingService>> &stored) {
            m_loading = false;
            replaceAll(stored ? *stored : sampleServices());
            emit stateChanged();
        },
        [this](const std::exception &) {
            m_loading = false;
            m_loadError = servicesTexts()->loadFailed();
            emit stateChanged();
            emit listChanged();
        });
}

std::vector<CoachingService> CoachingServicesPageViewModel::sampleServices()
{
    return {
        sample(QStringLiteral("beginner"), 99.99, "one-time", "strength", "beginner", 8, 45, 3),
        sample(QStringLiteral("advanced"), 199.99, "one-time", "strength", "advanced", 12, 60, 4),
        sample(QStringLiteral("nutrition"), 149.99, "monthly", "nutrition", "all-levels", 4, 30, 5),
    };
}

QColor CoachingServicesPageViewModel::tagColor(const std::string &value)
{
    static const std::pair<const char *, QColor> colours[] = {
        {"strength", QColor(0xF4, 0x43, 0x36)},  {"cardio", QColor(0x21, 0x96, 0xF3)},
        {"flexibility", QColor(0x9C, 0x27, 0xB0)}, {"nutrition", QColor(0x4C, 0xAF, 0x50)},
        {"beginner", QColor(0x4C, 0xAF, 0x50)},  {"intermediate", QColor(0xFF, 0x98, 0x00)},
        {"advanced", QColor(0xF4, 0x43, 0x36)},
    };
    for (const auto &[name, colour] : colours)
        if (value == name)
            return colour;
    return QColor(0x9E, 0x9E, 0x9E);
}

std::optional<int64_t> CoachingServicesPageViewModel::wholeNumber(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<int64_t>(value) : std::nullopt;
}

int CoachingServicesPageViewModel::featuredCount() const
{
    return int(std::count_if(m_list.begin(), m_list.end(), [](const CoachingService &s) { return s.isFeatured; }));
}

int CoachingServicesPageViewModel::publishedCount() const
{
    return int(std::count_if(m_list.begin(), m_list.end(), [](const CoachingService &s) { return s.isActive; }));
}

QStringList CoachingServicesPageViewModel::billingCycleLabels() const
{
    auto *t = servicesTexts();
    return {t->oneTime(), t->weekly(), t->monthly(), t->yearly()};
}

QStringList CoachingServicesPageViewModel::categoryLabels() const
{
    auto *t = servicesTexts();
    return {t->strength(), t->cardio(), t->flexibility(), t->nutrition(), t->general()};
}

QStringList CoachingServicesPageViewModel::levelLabels() const
{
    auto *t = servicesTexts();
    return {t->beginner(), t->intermediate(), t->advanced(), t->allLevels()};
}

QString CoachingServicesPageViewModel::nameError() const
{
    return m_validated && m_name.isEmpty() ? servicesTexts()->nameRequired() : QString();
}

QString CoachingServicesPageViewModel::descriptionError() const
{
    return m_validated && m_description.isEmpty() ? servicesTexts()->descriptionRequired() : QString();
}

QString CoachingServicesPageViewModel::priceError() const
{
    if (!m_validated)
        return {};
    if (m_price.isEmpty())
        return servicesTexts()->priceRequired();
    return typedDecimal(m_price) ? QString() : servicesTexts()->priceInvalid();
}

void CoachingServicesPageViewModel::setField(QString &field, const QString &text)
{
    if (field == text)
        return;
    field = text;
    emit formChanged();
}

void CoachingServicesPageViewModel::showForm()
{
    if (m_formVisible || !canChange())
        return;
    m_formVisible = true;
    emit formChanged();
}

void CoachingServicesPageViewModel::hideForm()
{
    m_formVisible = false;
    resetForm();
}

void CoachingServicesPageViewModel::resetForm()
{
    for (QString *field : {&m_name, &m_description, &m_price, &m_durationWeeks, &m_maxClients, &m_sessionMinutes,
                           &m_sessionsPerWeek, &m_includedInput})
        field->clear();
    m_billingCycle = 0;
    m_category = 0;
    m_level = 3;
    m_included.clear();
    m_validated = false;
    m_editingRow = -1;
    emit formChanged();
}

void CoachingServicesPageViewModel::setBillingCycleIndex(int index)
{
    if (index >= 0 && index < int(kBillingCycles.size()) && index != m_billingCycle) {
        m_billingCycle = index;
        emit formChanged();
    }
}

void CoachingServicesPageViewModel::setCategoryIndex(int index)
{
    if (index >= 0 && index < int(kCategories.size()) && index != m_category) {
        m_category = index;
        emit formChanged();
    }
}

void CoachingServicesPageViewModel::setLevelIndex(int index)
{
    if (index >= 0 && index < int(kLevels.size()) && index != m_level) {
        m_level = index;
        emit formChanged();
    }
}

void CoachingServicesPageViewModel::addIncludedService()
{
    const QString entry = m_includedInput.trimmed();
    if (entry.isEmpty())
        return;
    m_included << entry;
    m_includedInput.clear();
    emit formChanged();
}

void CoachingServicesPageViewModel::removeIncludedService(int position)
{
    if (position < 0 || position >= m_included.size())
        return;
    m_included.removeAt(m_included.indexOf(m_included.at(position)));
    emit formChanged();
}

void CoachingServicesPageViewModel::saveService()
{
    m_validated = true;
    emit formChanged();
    if (!nameError().isEmpty() || !descriptionError().isEmpty() || !priceError().isEmpty() || !canChange())
        return;
    const bool editing = m_editingRow >= 0 && m_editingRow < rowCount();
    // An edit keeps what the form does not show: the creation time, the flags and the highlights.
    CoachingService service = editing ? m_list[size_t(m_editingRow)] : CoachingService::create("", "", "", 0.0);
    service.name = m_name.toStdString();
    service.description = m_description.toStdString();
    service.price = *typedDecimal(m_price);
    service.billingCycle = kBillingCycles[size_t(m_billingCycle)];
    service.category = kCategories[size_t(m_category)];
    service.difficultyLevel = kLevels[size_t(m_level)];
    service.durationWeeks = wholeNumber(m_durationWeeks);
    service.maxClients = wholeNumber(m_maxClients);
    service.durationMinutes = wholeNumber(m_sessionMinutes);
    service.timesPerWeek = wholeNumber(m_sessionsPerWeek);
    service.includedServices.clear();
    for (const QString &entry : m_included)
        service.includedServices.push_back(entry.toStdString());
    std::vector<CoachingService> before = m_list;
    if (editing) {
        const int row = m_editingRow;
        m_list[size_t(row)] = std::move(service);
        emit dataChanged(index(row), index(row));
        emit listChanged();
    } else {
        append(std::move(service));
    }
    hideForm();
    store(std::move(before), editing ? servicesTexts()->updated() : servicesTexts()->created());
}

void CoachingServicesPageViewModel::editService(int row)
{
    const CoachingService &s = m_list[size_t(row)];
    const auto indexOf = [](const auto &values, const std::string &value, int otherwise) {
        for (size_t i = 0; i < values.size(); ++i)
            if (value == values[i])
                return int(i);
        return otherwise;
    };
    const auto count = [](const std::optional<int64_t> &value) { return value ? QString::number(*value) : QString(); };
    resetForm();
    m_editingRow = row;
    m_name = QString::fromStdString(s.name);
    m_description = QString::fromStdString(s.description);
    m_price = QString::number(s.price, 'f', 2);
    m_durationWeeks = count(s.durationWeeks);
    m_maxClients = count(s.maxClients);
    m_sessionMinutes = count(s.durationMinutes);
    m_sessionsPerWeek = count(s.timesPerWeek);
    for (const std::string &entry : s.includedServices)
        m_included << QString::fromStdString(entry);
    m_billingCycle = indexOf(kBillingCycles, s.billingCycle, 0);
    m_category = indexOf(kCategories, s.category.value_or("general"), 4);
    m_level = indexOf(kLevels, s.difficultyLevel.value_or("all-levels"), 3);
    m_formVisible = true;
    emit formChanged();
}

void CoachingServicesPageViewModel::handleServiceAction(const QString &action, int row)
{
    if (row < 0 || row >= rowCount() || !canChange())
        return;
    const CoachingService &source = m_list[size_t(row)];
    if (action == QLatin1String("edit")) {
        editService(row);
    } else if (action == QLatin1String("duplicate")) {
        std::vector<CoachingService> before = m_list;
        CoachingService copy = CoachingService::create(source.coachId, source.description,
                                                       source.name + servicesTexts()->copySuffix().toStdString(),
                                                       source.price, source.billingCycle);
        copy.category = source.category;
        copy.difficultyLevel = source.difficultyLevel;
        copy.features = source.features;
        copy.includedServices = source.includedServices;
        copy.durationWeeks = source.durationWeeks;
        copy.maxClients = source.maxClients;
        copy.durationMinutes = source.durationMinutes;
        copy.timesPerWeek = source.timesPerWeek;
        append(std::move(copy));
        store(std::move(before), {});
    } else if (action == QLatin1String("toggle")) {
        std::vector<CoachingService> before = m_list;
        m_list[size_t(row)].isActive = !source.isActive;
        emit dataChanged(index(row), index(row));
        emit listChanged();
        store(std::move(before), {});
    } else if (action == QLatin1String("delete") && m_services.confirmDelete) {
        const QString name = QString::fromStdString(source.name);
        const int64_t createdAt = source.createdAt;
        whenDone(this, m_services.confirmDelete(servicesTexts()->deleteTitle(), servicesTexts()->deleteText(name)),
                 [this, name, createdAt](const std::optional<bool> &confirmed) {
                     if (confirmed != true)
                         return;
                     // The list may have changed while the dialog was open: remove the service asked about.
                     for (size_t i = 0; i < m_list.size(); ++i)
                         if (QString::fromStdString(m_list[i].name) == name && m_list[i].createdAt == createdAt) {
                             std::vector<CoachingService> before = m_list;
                             removeAt(int(i));
                             store(std::move(before), {});
                             return;
                         }
                 },
                 [](const std::exception &) {});
    }
}

void CoachingServicesPageViewModel::append(CoachingService service)
{
    beginInsertRows({}, rowCount(), rowCount());
    m_list.push_back(std::move(service));
    endInsertRows();
    emit listChanged();
}

void CoachingServicesPageViewModel::removeAt(int row)
{
    // The row being edited moves up, or is gone, with the rows before it.
    if (m_editingRow == row)
        hideForm();
    else if (m_editingRow > row)
        --m_editingRow;
    beginRemoveRows({}, row, row);
    m_list.erase(m_list.begin() + row);
    endRemoveRows();
    emit listChanged();
}

void CoachingServicesPageViewModel::replaceAll(std::vector<CoachingService> list)
{
    if (m_editingRow >= 0)
        hideForm();
    beginResetModel();
    m_list = std::move(list);
    endResetModel();
    emit listChanged();
}

void CoachingServicesPageViewModel::store(std::vector<CoachingService> before, const QString &doneMessage)
{
    if (!m_services.save) {
        snackbar(doneMessage);
        return;
    }
    const std::vector<CoachingService> stored = m_list;
    whenDone(
        this, m_services.save(stored), [this, doneMessage] { snackbar(doneMessage); },
        [this, before = std::move(before), stored](const std::exception &) {
            // A later change carries this one too: only the list this save was of is put back.
            if (m_list == stored)
                replaceAll(before);
            snackbar(servicesTexts()->saveFailed());
        });
}

void CoachingServicesPageViewModel::snackbar(const QString &message)
{
    if (!message.isEmpty() && m_services.showSnackbar)
        m_services.showSnackbar(message);
}

int CoachingServicesPageViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_list.size());
}

QVariant CoachingServicesPageViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CoachingService &s = m_list[size_t(index.row())];
    const std::string category = s.category.value_or("general");
    const std::string level = s.difficultyLevel.value_or("all-levels");
    const bool available = s.isActive && !(s.maxClients && *s.maxClients < 1);
    const auto count = [](const std::optional<int64_t> &value, auto format) {
        return value ? format(QString::number(*value)) : QString();
    };
    auto *t = servicesTexts();
    switch (role) {
    case NameRole:
        return QString::fromStdString(s.name);
    case DescriptionRole:
        return QString::fromStdString(s.description);
    case PriceTextRole:
        return priceText(s);
    case CategoryTextRole:
        return tagText(category);
    case CategoryColorRole:
        return tagColor(category);
    case LevelTextRole:
        return tagText(level);
    case LevelColorRole:
        return tagColor(level);
    case HighlightsRole: {
        QStringList shown;
        for (size_t i = 0; i < s.features.size() && i < size_t(kHighlightsShown); ++i)
            shown << QString::fromStdString(s.features[i]);
        return shown;
    }
    case WeeksTextRole:
        return count(s.durationWeeks, [t](const QString &n) { return t->weeks(n); });
    case MinutesTextRole:
        return count(s.durationMinutes, [t](const QString &n) { return t->minutes(n); });
    case PerWeekTextRole:
        return count(s.timesPerWeek, [t](const QString &n) { return t->perWeek(n); });
    case AvailableRole:
        return available;
    case BadgeTextRole:
        return available ? t->available() : t->full();
    case ToggleTextRole:
        return s.isActive ? t->deactivate() : t->activate();
    default:
        return {};
    }
}

QHash<int, QByteArray> CoachingServicesPageViewModel::roleNames() const
{
    return {{NameRole, "name"},
            {DescriptionRole, "description"},
            {PriceTextRole, "priceText"},
            {CategoryTextRole, "categoryText"},
            {CategoryColorRole, "categoryColor"},
            {LevelTextRole, "levelText"},
            {LevelColorRole, "levelColor"},
            {HighlightsRole, "highlights"},
            {WeeksTextRole, "weeksText"},
            {MinutesTextRole, "minutesText"},
            {PerWeekTextRole, "perWeekText"},
            {AvailableRole, "available"},
            {BadgeTextRole, "badgeText"},
            {ToggleTextRole, "toggleText"}};
}

} // namespace movara::organization
