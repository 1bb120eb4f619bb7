// The generator refuses data files that would give a wrong or unusable tree, and says where.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cctype>
#include <string>

namespace {

struct Case {
    const char *what;
    const char *en;
    const char *other; ///< the file name and content of another locale, or null
    const char *otherName;
    const char *message;
};

class GenerateTexts : public testing::TestWithParam<Case> {};

void writeFile(const QString &path, const char *content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST_P(GenerateTexts, RefusesMalformedData)
{
    const Case &c = GetParam();
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkdir("data");
    writeFile(dir.filePath("data/en.json"), c.en);
    if (c.other)
        writeFile(dir.filePath(QString("data/%1.json").arg(c.otherName)), c.other);

    QProcess generator;
    generator.start(MOVARA_PYTHON, {MOVARA_SOURCE_DIR "/tools/texts/generate-texts.py", "--data-dir", dir.filePath("data"),
                                    "--out-dir", dir.filePath("out"), "--namespace", "fixture", "--prefix", "texts"});
    ASSERT_TRUE(generator.waitForFinished(30000));
    EXPECT_NE(generator.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(generator.readAllStandardError()).contains(c.message))
        << generator.readAllStandardError().toStdString();
    EXPECT_FALSE(QDir(dir.filePath("out")).exists());
}

std::string caseName(const testing::TestParamInfo<Case> &info)
{
    std::string name = info.param.what;
    for (char &c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(, GenerateTexts, testing::Values(
    Case{"unknown placeholder", R"j({"app": {"x(a)": "Hi {b}"}})j", nullptr, nullptr, "app.x: \"{b}\" is not an argument"},
    Case{"unused argument", R"j({"app": {"x(a, b)": "Hi {a}"}})j", nullptr, nullptr, "app.x: the text does not use b"},
    Case{"plural without other", R"j({"app": {"x(n)": {"one": "1 set"}}})j", nullptr, nullptr, "other among them"},
    Case{"plural without count", R"j({"app": {"x(a)": {"one": "{a}", "other": "{a}s"}}})j", nullptr, nullptr, "one count argument"},
    Case{"rich with a plain argument", R"j({"app": {"x(a: span, b)": "{a}{b}"}})j", nullptr, nullptr, "every argument of a rich text is a span"},
    Case{"unknown argument type", R"j({"app": {"x(a: date)": "{a}"}})j", nullptr, nullptr, "argument type \"date\""},
    Case{"leaf on the root", R"j({"title": "x"})j", nullptr, nullptr, "the root holds groups only"},
    Case{"member twice", R"j({"app": {"a": "1", "a": "2"}})j", nullptr, nullptr, "\"a\" is there twice"},
    Case{"member twice with a signature", R"j({"app": {"a": "1", "a(n)": {"other": "{n}"}}})j", nullptr, nullptr, "\"a\" is there twice"},
    Case{"locale with a member the base lacks", R"j({"app": {"a": "1"}})j", R"j({"app": {"b": "1"}})j", "de", "app.b: the base locale has no such member"},
    Case{"locale with a foreign placeholder", R"j({"app": {"x(a)": "Hi {a}"}})j", R"j({"app": {"x": "Hallo {b}"}})j", "de", "\"{b}\" is not an argument"},
    Case{"locale with another kind of leaf", R"j({"app": {"x": "Hi"}})j", R"j({"app": {"x": {"other": "Hallo"}}})j", "fr", "app.x: a text in the base locale"},
    Case{"data file of no locale", R"j({"app": {"x": "Hi"}})j", R"j({"app": {"x": "Hola"}})j", "es", "es.json: not a locale"}),
    caseName);

} // namespace
