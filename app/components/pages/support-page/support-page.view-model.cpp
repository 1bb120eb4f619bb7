#include "components/pages/support-page/support-page.view-model.h"

#include "i18n/translations.generated.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QFileInfo>
#include <QList>
#include <QVariantMap>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace movara {

namespace support {

bool isPrivateRelayAddress(const std::string &email)
{
    // The relay mail domain as its provider documents it.
    return email.find("privaterelay.appleid.com") != std::string::npos;
}

bool startsWithEmailAddress(const QString &text)
{
    // The form's own pattern, kept as it is ("+-/" in the class is the range from '+' to '/'); anything may
    // follow a match.
    static const QRegularExpression kPattern(
        QStringLiteral("^[a-zA-Z0-9.a-zA-Z0-9.!#$%&'*+-/=?^_`{|}~]+@[a-zA-Z0-9-]+(\\.[a-zA-Z0-9-]+)*\\.[a-zA-Z]+"));
    return kPattern.match(text).hasMatch();
}

const std::vector<std::string> &subjectValues()
{
    static const std::vector<std::string> kValues{"support-program", "support-app", "bug", "feedback"};
    return kValues;
}

QStringList subjectLabels()
{
    const auto *options = Texts::instance().app()->supportPage()->subjectOptions();
    return {options->programSupport(), options->appSupport(), options->bugReport(), options->feedback()};
}

QString subjectLabel(const std::string &value)
{
    const auto &values = subjectValues();
    const auto found = std::find(values.begin(), values.end(), value);
    return found == values.end() ? QString::fromStdString(value) : subjectLabels().value(int(found - values.begin()));
}

} // namespace support

namespace {

Json optionalText(const std::optional<std::string> &text)
{
    return text ? Json(*text) : Json();
}

QString jsonText(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

} // namespace

SupportPageViewModel::SupportPageViewModel(Arguments arguments, Services services, QObject *parent)
    : QObject(parent), m_arguments(std::move(arguments)), m_services(std::move(services))
{
    const std::optional<std::string> uid = m_services.uid();
    m_signedIn = uid.has_value();
    Json email;
    if (uid) {
        const std::optional<std::string> address = m_services.userEmail();
        email = address && support::isPrivateRelayAddress(*address) ? Json("") : optionalText(address);
    }
    // The key order is the ticket's stored order.
    m_data = Json::object();
    m_data["date"] = m_services.nowMs();
    m_data["subject"] = optionalText(m_arguments.initialSubject);
    m_data["email"] = email;
    m_data["message"] = Json();
    m_data["uid"] = optionalText(uid);
    m_data["os"] = "macos";
}

QString SupportPageViewModel::title() const
{
    return Texts::instance().app()->supportPage()->title();
}

bool SupportPageViewModel::showLoginPrompt() const
{
    return !m_signedIn;
}

QStringList SupportPageViewModel::subjectLabels() const
{
    return support::subjectLabels();
}

QVariantList SupportPageViewModel::subjectItems() const
{
    QVariantList items;
    const QStringList labels = subjectLabels();
    for (int i = 0; i < labels.size(); ++i)
        items.append(QVariantMap{{QStringLiteral("label"), labels[i]}, {QStringLiteral("value"), i}});
    return items;
}

int SupportPageViewModel::subjectIndex() const
{
    const QString subject = jsonText(m_data["subject"]);
    const auto &values = support::subjectValues();
    for (size_t i = 0; i < values.size(); ++i)
        if (subject.toStdString() == values[i])
            return int(i);
    return -1;
}

QString SupportPageViewModel::email() const
{
    return jsonText(m_data["email"]);
}

QString SupportPageViewModel::message() const
{
    return jsonText(m_data["message"]);
}

QString SupportPageViewModel::selectedFilesText() const
{
    return Texts::instance().app()->supportPage()->selectedFiles(double(m_files.size()));
}

void SupportPageViewModel::setSubjectIndex(int index)
{
    const auto &values = support::subjectValues();
    if (index < 0 || index >= int(values.size()) || subjectIndex() == index)
        return;
    m_data["subject"] = values[size_t(index)];
    emit formChanged();
}

void SupportPageViewModel::setEmail(const QString &email)
{
    if (m_data["email"].is_string() && this->email() == email)
        return;
    m_data["email"] = email.toStdString();
    emit formChanged();
}

void SupportPageViewModel::setMessage(const QString &message)
{
    if (m_data["message"].is_string() && this->message() == message)
        return;
    m_data["message"] = message.toStdString();
    emit formChanged();
}

void SupportPageViewModel::addAttachments()
{
    // A failing picker is reported by the picker service; the picked list stays as it was.
    whenDone(
        this, m_services.pickMedia(),
        [this](const std::vector<std::string> &files) {
            m_files = files;
            emit attachmentsChanged();
        },
        [](const std::exception &error) { log().warning(std::string("Picking support attachments failed: ") + error.what()); });
}

void SupportPageViewModel::removeAttachments()
{
    if (m_files.empty())
        return;
    m_files.clear();
    emit attachmentsChanged();
}

void SupportPageViewModel::openLogin()
{
    m_services.openLogin();
}

void SupportPageViewModel::refreshSignIn()
{
    const bool signedIn = m_services.uid().has_value();
    if (signedIn == m_signedIn)
        return;
    m_signedIn = signedIn;
    emit signedInChanged();
}

bool SupportPageViewModel::validate()
{
    const auto *texts = Texts::instance().app()->supportPage();
    m_subjectError = subjectIndex() < 0 && !m_data["subject"].is_string() ? texts->subject() : QString();
    const QString address = email();
    if (address.isEmpty())
        m_emailError = texts->emailRequired();
    else
        m_emailError = support::startsWithEmailAddress(address) ? QString() : texts->emailInvalid();
    m_messageError = message().isEmpty() ? texts->messageRequired() : QString();
    emit errorsChanged();
    return m_subjectError.isEmpty() && m_emailError.isEmpty() && m_messageError.isEmpty();
}

void SupportPageViewModel::setSending(bool sending)
{
    if (m_sending == sending)
        return;
    m_sending = sending;
    emit sendingChanged();
}

void SupportPageViewModel::submit()
{
    // A second press while a send runs would store the ticket twice.
    if (m_sending || !validate())
        return;
    setSending(true);
    const std::string reason = Texts::instance().app()->notifications()->reasons()->supportReply().toStdString();
    // The answer to the permission question does not change what is sent.
    const auto next = [this] { uploadAndStore(); };
    whenDone(this, m_services.requestNotifications(reason), [next] { next(); }, [next](const std::exception &) { next(); });
}

void SupportPageViewModel::uploadAndStore()
{
    if (m_files.empty()) {
        store();
        return;
    }
    auto addresses = std::make_shared<std::vector<std::string>>();
    QList<QFuture<std::string>> uploads;
    for (const std::string &path : m_files) {
        // The storage layer puts a fresh unique prefix before the cleaned name, so that tickets that attach
        // files of the same name never overwrite each other.
        const std::string name = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
        uploads.append(m_services.upload(path, name));
    }
    QFuture<void> all = QtFuture::whenAll(uploads.begin(), uploads.end()).then([addresses](const QList<QFuture<std::string>> &done) {
        for (const QFuture<std::string> &upload : done)
            addresses->push_back(upload.result()); // rethrows an upload's failure
    });
    const auto *texts = Texts::instance().app()->supportPage();
    whenDone(
        this, m_services.whileBusy(all, texts->uploadingFiles()),
        [this, addresses] {
            m_data["attachments"] = *addresses;
            store();
        },
        [this](const std::exception &error) {
            log().severe(std::string("Failed to upload support attachments: ") + error.what());
            setSending(false);
            const auto *texts = Texts::instance().app()->supportPage();
            (void)m_services.showAlert(texts->uploadError(), texts->uploadErrorMessage());
        });
}

void SupportPageViewModel::store()
{
    if (m_arguments.stacktrace)
        m_data["stacktrace"] = *m_arguments.stacktrace;
    if (m_arguments.error)
        m_data["error"] = *m_arguments.error;
    whenDone(
        this, m_services.whileBusy(m_services.pushTicket(m_data), QString()),
        [this] {
            const auto *texts = Texts::instance().app()->supportPage();
            const auto close = [this] {
                setSending(false);
                m_services.closePage();
            };
            whenDone(this, m_services.showAlert(texts->thankYouTitle(), texts->thankYouMessage()), close,
                     [close](const std::exception &) { close(); });
        },
        [this](const std::exception &error) {
            log().severe(std::string("Failed to store the support ticket: ") + error.what());
            setSending(false);
            const auto *texts = Texts::instance().app()->supportPage();
            m_services.showError(texts->errorTitle(), texts->errorMessage(QString::fromStdString(m_services.supportEmail)),
                                 QString::fromUtf8(error.what()));
        });
}

} // namespace movara
