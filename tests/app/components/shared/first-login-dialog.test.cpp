#include "app/blocs/signed-in-fixture.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "components/shared/feedback/snackbar-host.h"
#include "components/shared/first-login/first-login-dialog.view-model.h"
#include "i18n/translations.generated.h"
#include "root/qml-registration.h"

#include <QQuickItem>
#include <QQuickView>

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

struct NameCase {
    const char *name;
    /// The message, or empty when the name is fine.
    const char *error;
};

class UsernameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(UsernameRule, AsksForThreeToThirtyCharactersAsTyped)
{
    EXPECT_EQ(FirstLoginDialogViewModel::validateUsername(QString::fromUtf8(GetParam().name)).value_or("").toStdString(),
              GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(, UsernameRule,
                         ::testing::Values(NameCase{"", "Username is required"},
                                           NameCase{"ab", "Username must be at least 3 characters long"},
                                           NameCase{"  a", ""}, NameCase{"abc", ""},
                                           NameCase{"abcdefghijabcdefghijabcdefghij", ""},
                                           NameCase{"abcdefghijabcdefghijabcdefghijk", "Username must be less than 30 characters"}));

/// A signed-in client with a user document, and the page over a gallery and an uploader the test answers.
class FirstLoginDialog : public SignedInTest {
protected:
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), {}};
    SnackbarHost snackbars;
    std::optional<QString> picked;
    std::vector<std::pair<QString, QString>> uploads;
    std::shared_ptr<QPromise<QString>> upload;
    std::string uid;

    void SetUp() override
    {
        SignedInTest::SetUp();
        uid = signUpAccount("fi@example.com");
        serverSet("Users/" + uid, {{"email", "fi@example.com"}, {"username", "fi"}, {"userImageUrl", "https://cdn/old.png"}});
        ASSERT_TRUE(waitUntil([&] { return authState().hasUser(); }));
    }

    std::unique_ptr<FirstLoginDialogViewModel> page()
    {
        FirstLoginDialogViewModel::Services services;
        services.auth = &authState();
        services.pickImage = [this] { return QtFuture::makeReadyFuture(picked); };
        services.uploadFile = [this](const QString &path, const QString &name) {
            uploads.emplace_back(path, name);
            upload = std::make_shared<QPromise<QString>>();
            upload->start();
            return upload->future();
        };
        services.dialogs = &dialogs;
        services.snackbars = &snackbars;
        services.defaultProfilePicture = "qrc:/default-avatar.png";
        return std::make_unique<FirstLoginDialogViewModel>(services);
    }
};

TEST_F(FirstLoginDialog, SavesThePickedPictureAndTheNameAndCloses)
{
    auto model = page();
    EXPECT_EQ(model->username(), "fi") << "the name starts as the record has it";
    EXPECT_EQ(model->avatarSource(), "https://cdn/old.png");
    picked = "/home/fi/Pictures/me.jpg";
    model->pickImage();
    ASSERT_TRUE(waitUntil([&] { return model->avatarSource() == "file:///home/fi/Pictures/me.jpg"; }));

    QSignalSpy closed(model.get(), &FirstLoginDialogViewModel::closed);
    model->setUsername("Fiona");
    model->save();
    ASSERT_TRUE(model->saving());
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].second, "/user/uploads/me.jpg");
    // While saving, neither closing nor saving again does anything.
    model->close();
    model->save();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(uploads.size(), 1u);

    upload->addResult(QStringLiteral("https://cdn/user/uploads/me.jpg"));
    upload->finish();
    ASSERT_TRUE(waitUntil([&] { return closed.count() == 1; }));
    EXPECT_EQ(stored("Users/" + uid)["username"], "Fiona");
    EXPECT_EQ(stored("Users/" + uid)["userImageUrl"], "https://cdn/user/uploads/me.jpg");
    EXPECT_EQ(snackbars.message(), "Profile successfully updated!");
}

TEST_F(FirstLoginDialog, SavesOnlyTheNameWithoutAPictureAndNothingWithAnInvalidName)
{
    auto model = page();
    QSignalSpy closed(model.get(), &FirstLoginDialogViewModel::closed);
    model->setUsername("");
    model->save();
    EXPECT_EQ(model->usernameError(), "Username is required");
    EXPECT_FALSE(model->saving());
    model->setUsername("Fy");
    EXPECT_EQ(model->usernameError(), "Username must be at least 3 characters long") << "the message follows the typing";

    model->setUsername("Fynn");
    EXPECT_EQ(model->usernameError(), "");
    model->save();
    ASSERT_TRUE(waitUntil([&] { return closed.count() == 1; }));
    EXPECT_TRUE(uploads.empty());
    EXPECT_EQ(stored("Users/" + uid)["username"], "Fynn");
    EXPECT_EQ(stored("Users/" + uid)["userImageUrl"], "https://cdn/old.png");
}

TEST_F(FirstLoginDialog, AFailedUploadShowsTheErrorAndStaysOpenForAnotherTry)
{
    auto model = page();
    QSignalSpy closed(model.get(), &FirstLoginDialogViewModel::closed);
    picked = "/tmp/me.png";
    model->pickImage();
    ASSERT_TRUE(waitUntil([&] { return model->avatarSource().endsWith("me.png"); }));
    model->setUsername("Fiona");
    model->save();
    ASSERT_TRUE(upload);
    upload->setException(std::make_exception_ptr(std::runtime_error("Failed to upload video")));
    upload->finish();
    ASSERT_TRUE(waitUntil([&] { return !model->saving(); }));
    EXPECT_EQ(stack.count(), 1) << "the error dialog";
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(stored("Users/" + uid)["username"], "fi");

    model->close();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(FirstLoginDialog, ThePageForwardsItsActionsAndShowsTheNameMessage)
{
    auto model = page();
    registerQmlTypes();
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    configureEngine(*view.engine());
    view.setInitialProperties({{"model", QVariant::fromValue<QObject *>(model.get())}});
    view.setSource(QUrl("qrc:/qt/qml/Movara/Shared/first-login/FirstLoginDialog.qml"));
    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    view.resize(991, 800);
    view.show();
    QQuickItem *root = view.rootObject();
    QObject *field = root->findChild<QObject *>("firstLoginUsername");
    QObject *save = root->findChild<QObject *>("firstLoginSave");
    ASSERT_TRUE(field && save);
    EXPECT_EQ(field->property("text").toString(), "fi");

    QMetaObject::invokeMethod(field, "edited", Q_ARG(QString, "x"));
    EXPECT_EQ(model->username(), "x");
    QMetaObject::invokeMethod(save, "clicked");
    EXPECT_EQ(field->property("errorText").toString(), "Username must be at least 3 characters long");

    picked = "/tmp/face.png";
    model->pickImage();
    model->setUsername("Fiona");
    QMetaObject::invokeMethod(save, "clicked");
    ASSERT_TRUE(model->saving());
    EXPECT_FALSE(save->property("enabled").toBool());
    EXPECT_FALSE(root->findChild<QObject *>("firstLoginClose")->property("enabled").toBool());
}

} // namespace
