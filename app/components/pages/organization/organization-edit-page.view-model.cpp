#include "components/pages/organization/organization-edit-page.view-model.h"

#include "i18n/translations.generated.h"
#include "utils/debug-print.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QStringList>

namespace movara::organization {

namespace {

QString orUnknown(const std::optional<std::string> &value)
{
    return value ? QString::fromStdString(*value) : Texts::instance().organization()->settings()->unknown();
}

std::string joined(const std::vector<std::string> &keys, const char *separator)
{
    std::string text;
    for (const auto &key : keys)
        text += (text.empty() ? "" : separator) + key;
    return text;
}

} // namespace

const std::vector<std::string> &exampleDataTypes()
{
    static const std::vector<std::string> keys = {"organizationInfo", "landingPage",   "routines", "presets",
                                                  "exerciseTemplates", "prescriptions", "programs", "schedules",
                                                  "lectures",          "assessmentForms"};
    return keys;
}

QString dataTypeLabel(const std::string &key)
{
    auto *labels = Texts::instance().organization()->settings()->dataTypes();
    const std::pair<const char *, QString> table[] = {
        {"organizationInfo", labels->organizationInfo()},   {"landingPage", labels->landingPage()},
        {"routines", labels->routines()},                   {"presets", labels->presets()},
        {"exerciseTemplates", labels->exerciseTemplates()}, {"prescriptions", labels->prescriptions()},
        {"programs", labels->programs()},                   {"schedules", labels->schedules()},
        {"lectures", labels->lectures()},                   {"assessmentForms", labels->assessmentForms()},
    };
    for (const auto &[name, label] : table)
        if (key == name)
            return label;
    return QString::fromStdString(key);
}

// ---- the team card

OrganizationTeamViewModel::OrganizationTeamViewModel(Services services, QObject *parent)
    : QAbstractListModel(parent), m_services(std::move(services))
{
    const auto text = [](const std::function<std::optional<std::string>()> &read, const char *none) {
        const auto value = read ? read() : std::nullopt;
        return value ? *value : std::string(none);
    };
    debugPrint("ORGANIZATION " + text(m_services.selectedOrganizationId, "null") + " " +
               text(m_services.signedInEmail, "no email") + " " + text(m_services.signedInUid, "null"));
    m_creatorUid = m_services.creatorUid ? m_services.creatorUid() : std::nullopt;
    if (m_services.coaches)
        setCoaches(m_services.coaches());
    try {
        if (m_services.listenCoaches)
            m_cancel = m_services.listenCoaches([this](const std::vector<User> &coaches) { setCoaches(coaches); });
    } catch (const std::exception &error) {
        // Without a selected organisation there is nobody to list: the card says so.
        log().warning(std::string("The team card follows no coaches: ") + error.what());
    }
}

OrganizationTeamViewModel::~OrganizationTeamViewModel()
{
    if (m_cancel)
        m_cancel();
}

void OrganizationTeamViewModel::refresh()
{
    const auto creator = m_services.creatorUid ? m_services.creatorUid() : std::nullopt;
    if (creator == m_creatorUid)
        return;
    m_creatorUid = creator;
    if (!m_coaches.empty())
        emit dataChanged(index(0), index(int(m_coaches.size()) - 1), {IsOwnerRole});
}

void OrganizationTeamViewModel::setCoaches(const std::vector<User> &coaches)
{
    if (!m_coaches.empty()) {
        beginRemoveRows({}, 0, int(m_coaches.size()) - 1);
        m_coaches.clear();
        endRemoveRows();
    }
    if (!coaches.empty()) {
        beginInsertRows({}, 0, int(coaches.size()) - 1);
        m_coaches = coaches;
        endInsertRows();
    }
    emit changed();
}

int OrganizationTeamViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_coaches.size());
}

QVariant OrganizationTeamViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_coaches.size()))
        return {};
    const User &coach = m_coaches[size_t(index.row())];
    switch (role) {
    case TitleRole:
        return orUnknown(coach.username);
    case SubtitleRole:
        return orUnknown(coach.email);
    case IsOwnerRole:
        return m_creatorUid.has_value() && coach.uid == *m_creatorUid;
    default:
        return {};
    }
}

QHash<int, QByteArray> OrganizationTeamViewModel::roleNames() const
{
    return {{TitleRole, "title"}, {SubtitleRole, "subtitle"}, {IsOwnerRole, "isOwner"}};
}

// ---- the selection dialog

ExampleDataSelectionViewModel::ExampleDataSelectionViewModel(QObject *parent)
    : QAbstractListModel(parent), m_selected(exampleDataTypes().size(), true)
{
}

bool ExampleDataSelectionViewModel::allSelected() const
{
    return std::all_of(m_selected.begin(), m_selected.end(), [](bool on) { return on; });
}

QString ExampleDataSelectionViewModel::selectAllText() const
{
    auto *texts = Texts::instance().organization()->settings();
    return allSelected() ? texts->deselectAll() : texts->selectAll();
}

std::vector<std::string> ExampleDataSelectionViewModel::selectedKeys() const
{
    std::vector<std::string> keys;
    for (size_t i = 0; i < m_selected.size(); ++i)
        if (m_selected[i])
            keys.push_back(exampleDataTypes()[i]);
    return keys;
}

void ExampleDataSelectionViewModel::toggleAll()
{
    const bool on = !allSelected();
    std::fill(m_selected.begin(), m_selected.end(), on);
    emit dataChanged(index(0), index(rowCount() - 1), {SelectedRole});
    emit selectionChanged();
}

void ExampleDataSelectionViewModel::setSelected(int row, bool selected)
{
    if (row < 0 || row >= rowCount() || m_selected[size_t(row)] == selected)
        return;
    m_selected[size_t(row)] = selected;
    emit dataChanged(index(row), index(row), {SelectedRole});
    emit selectionChanged();
}

void ExampleDataSelectionViewModel::importSelected()
{
    if (canImport())
        emit finished(selectedKeys());
}

int ExampleDataSelectionViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_selected.size());
}

QVariant ExampleDataSelectionViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::string &key = exampleDataTypes()[size_t(index.row())];
    switch (role) {
    case KeyRole:
        return QString::fromStdString(key);
    case LabelRole:
        return dataTypeLabel(key);
    case SelectedRole:
        return bool(m_selected[size_t(index.row())]);
    default:
        return {};
    }
}

QHash<int, QByteArray> ExampleDataSelectionViewModel::roleNames() const
{
    return {{KeyRole, "key"}, {LabelRole, "label"}, {SelectedRole, "selected"}};
}

// ---- the import button

UpdateExampleDataButtonViewModel::UpdateExampleDataButtonViewModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
}

QString UpdateExampleDataButtonViewModel::confirmationText(const std::vector<std::string> &keys)
{
    QStringList lines{Texts::instance().organization()->settings()->overwriteText(), QString()};
    for (const auto &key : keys)
        lines << QStringLiteral("• ") + dataTypeLabel(key);
    return lines.join(QLatin1Char('\n'));
}

void UpdateExampleDataButtonViewModel::showDataTypeSelectionDialog()
{
    if (m_loading || !m_services.chooseDataTypes)
        return;
    whenDone(this, m_services.chooseDataTypes(), [this](const std::optional<std::vector<std::string>> &keys) {
        if (!keys || keys->empty() || !m_services.confirmOverwrite)
            return;
        const std::vector<std::string> chosen = *keys;
        whenDone(this,
                 m_services.confirmOverwrite(Texts::instance().organization()->settings()->overwriteTitle(),
                                             confirmationText(chosen)),
                 [this, chosen](const std::optional<bool> &confirmed) {
                     if (confirmed == true)
                         updateExampleData(chosen);
                 },
                 [](const std::exception &) {});
    }, [](const std::exception &) {});
}

void UpdateExampleDataButtonViewModel::updateExampleData(const std::vector<std::string> &keys)
{
    setLoading(true);
    const auto read = [](const std::function<std::optional<std::string>()> &value) {
        return value ? value() : std::nullopt;
    };
    const auto organizationId = read(m_services.organizationId);
    const auto uid = read(m_services.signedInUid);
    debugPrint(organizationId.value_or("null") + " " + read(m_services.selectedOrganizationId).value_or("null") + " " +
               uid.value_or("null"));
    debugPrint("Selected data types: [" + joined(keys, ", ") + "]");
    if (!organizationId || !uid || !m_services.createContent) {
        fail("no organization or no signed-in coach");
        return;
    }
    const std::string id = *organizationId;
    whenDone(this, failedOnThrow([&] { return m_services.createContent(id, *uid, keys); }),
             [this, id, keys] {
                 if (m_services.logEvent)
                     m_services.logEvent("organization_example_data_imported",
                                         Json{{"organization_id", id}, {"data_types", joined(keys, ",")}});
                 setLoading(false);
                 if (m_services.showSuccess)
                     m_services.showSuccess(Texts::instance().organization()->settings()->updated());
             },
             [this](const std::exception &error) { fail(error.what()); });
}

void UpdateExampleDataButtonViewModel::fail(const std::string &error)
{
    setLoading(false);
    debugPrint("Error creating example content: " + error);
    log().severe("Error creating example content: " + error);
    if (m_services.showError)
        m_services.showError();
}

void UpdateExampleDataButtonViewModel::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

// ---- the page

OrganizationEditPageViewModel::OrganizationEditPageViewModel(OrganizationTeamViewModel::Services team,
                                                             UpdateExampleDataButtonViewModel::Services exampleData,
                                                             QObject *parent)
    : QObject(parent), m_team(new OrganizationTeamViewModel(std::move(team), this)),
      m_exampleData(new UpdateExampleDataButtonViewModel(std::move(exampleData), this))
{
}

} // namespace movara::organization
