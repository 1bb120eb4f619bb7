// The generator refuses data files that would give a wrong or unusable tree, and says where. Every case runs
// through one Python process that the suite starts once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>

namespace {

struct GeneratedTextCase {
    const char *what;
    const char *en;
    const char *other; ///< the file name and content of another locale, or null
    const char *otherName;
    const char *message;
};

const GeneratedTextCase kGeneratedTextCases[] = {
    GeneratedTextCase{"unknown placeholder", R"j({"app": {"x(a)": "Hi {b}"}})j", nullptr, nullptr, "app.x: \"{b}\" is not an argument"},
    GeneratedTextCase{"unused argument", R"j({"app": {"x(a, b)": "Hi {a}"}})j", nullptr, nullptr, "app.x: the text does not use b"},
    GeneratedTextCase{"plural without other", R"j({"app": {"x(n)": {"one": "1 set"}}})j", nullptr, nullptr, "other among them"},
    GeneratedTextCase{"plural without count", R"j({"app": {"x(a)": {"one": "{a}", "other": "{a}s"}}})j", nullptr, nullptr, "one count argument"},
    GeneratedTextCase{"rich with a plain argument", R"j({"app": {"x(a: span, b)": "{a}{b}"}})j", nullptr, nullptr, "every argument of a rich text is a span"},
    GeneratedTextCase{"unknown argument type", R"j({"app": {"x(a: date)": "{a}"}})j", nullptr, nullptr, "argument type \"date\""},
    GeneratedTextCase{"leaf on the root", R"j({"title": "x"})j", nullptr, nullptr, "the root holds groups only"},
    GeneratedTextCase{"member twice", R"j({"app": {"a": "1", "a": "2"}})j", nullptr, nullptr, "\"a\" is there twice"},
    GeneratedTextCase{"member twice with a signature", R"j({"app": {"a": "1", "a(n)": {"other": "{n}"}}})j", nullptr, nullptr, "\"a\" is there twice"},
    GeneratedTextCase{"locale with a member the base lacks", R"j({"app": {"a": "1"}})j", R"j({"app": {"b": "1"}})j", "de", "app.b: the base locale has no such member"},
    GeneratedTextCase{"locale with a foreign placeholder", R"j({"app": {"x(a)": "Hi {a}"}})j", R"j({"app": {"x": "Hallo {b}"}})j", "de", "\"{b}\" is not an argument"},
    GeneratedTextCase{"locale with another kind of leaf", R"j({"app": {"x": "Hi"}})j", R"j({"app": {"x": {"other": "Hallo"}}})j", "fr", "app.x: a text in the base locale"},
    GeneratedTextCase{"key-only group on the root", R"j({"app(keyOnly)": {"x": "Hi"}})j", nullptr, nullptr, "app: a top-level group is typed"},
    GeneratedTextCase{"argument named like the key-only mark", R"j({"app": {"x(keyOnly)": "{keyOnly}"}})j", nullptr, nullptr, "\"keyOnly\" is not an argument name"},
    GeneratedTextCase{"data file of no locale", R"j({"app": {"x": "Hi"}})j", R"j({"app": {"x": "Hola"}})j", "es", "es.json: not a locale"},
};

void PrintTo(const GeneratedTextCase &c, std::ostream *out)
{
    *out << c.what;
}

std::string caseName(const GeneratedTextCase &c)
{
    std::string name = c.what;
    for (char &ch : name)
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

void writeFile(const QString &path, const char *content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class GenerateTexts : public testing::TestWithParam<GeneratedTextCase> {
protected:
    /// Writes every case's data into a folder of its own and runs the generator over all of them at once.
    static void SetUpTestSuite()
    {
        s_root = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s_root->isValid());
        QStringList arguments{MOVARA_SOURCE_DIR "/tools/texts/generate-texts.py"};
        for (const GeneratedTextCase &c : kGeneratedTextCases) {
            const QString dir = s_root->filePath(QString::fromStdString(caseName(c)));
            ASSERT_TRUE(QDir().mkpath(dir + "/data"));
            writeFile(dir + "/data/en.json", c.en);
            if (c.other)
                writeFile(dir + QString("/data/%1.json").arg(c.otherName), c.other);
            arguments << dir;
        }
        arguments.prepend(MOVARA_SOURCE_DIR "/tests/app/i18n/generate-texts-batch.py");
        QProcess batch;
        batch.start(MOVARA_PYTHON, arguments);
        ASSERT_TRUE(batch.waitForFinished(60000));
        ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
    }
    static void TearDownTestSuite() { s_root.reset(); }

    QString caseDir() const { return s_root->filePath(QString::fromStdString(caseName(GetParam()))); }

    static std::unique_ptr<QTemporaryDir> s_root;
};

std::unique_ptr<QTemporaryDir> GenerateTexts::s_root;

TEST_P(GenerateTexts, RefusesMalformedData)
{
    const GeneratedTextCase &c = GetParam();
    const QByteArray exitCode = readFile(caseDir() + "/exit-code").trimmed();
    ASSERT_FALSE(exitCode.isEmpty()) << "the generator did not run on this case";
    EXPECT_NE(exitCode, "0");
    const QString stderrText = QString::fromUtf8(readFile(caseDir() + "/stderr"));
    EXPECT_TRUE(stderrText.contains(c.message)) << stderrText.toStdString();
    EXPECT_FALSE(QDir(caseDir() + "/out").exists());
}

INSTANTIATE_TEST_SUITE_P(, GenerateTexts, testing::ValuesIn(kGeneratedTextCases),
                         [](const testing::TestParamInfo<GeneratedTextCase> &info) { return caseName(info.param); });

} // namespace
