// The German and French data files against the English one: every key answered, the arguments of every text
// kept, no text emptied, and French spacing kept to plain blanks.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

// Named, not anonymous: the tests are compiled in batches of several files.
namespace translation_coverage {

using Json = nlohmann::ordered_json;

const std::string kDataDir = std::string(MOVARA_SOURCE_DIR) + "/app/i18n/data/";

/// One text of a data file: its forms (one for a text, each plural form for a plural) and the name of its
/// count argument when it is a plural.
struct FlatText {
    std::vector<std::string> forms;
    bool plural = false;
    std::string count;
};

/// The count argument of a plural: the one typed count in its signature, else the one named n.
std::string countOf(const std::string &signature)
{
    static const std::regex typedCount(R"(([A-Za-z_][A-Za-z0-9_]*)\s*:\s*count)");
    std::smatch match;
    return std::regex_search(signature, match, typedCount) ? match[1].str() : "n";
}

using FlatTexts = std::map<std::string, FlatText>;

Json readJson(const std::string &name)
{
    std::ifstream in(kDataDir + name);
    if (!in)
        throw std::runtime_error("cannot read " + kDataDir + name);
    return Json::parse(in);
}

std::string memberName(const std::string &key, std::string *signature = nullptr)
{
    const auto open = key.find('(');
    if (signature)
        *signature = open == std::string::npos ? "" : key.substr(open + 1, key.size() - open - 2);
    return key.substr(0, open);
}

/// Flattens a data file by dotted key, as the generator does: map entries by their stored value (quoted
/// when it holds a "."), list entries by index. The signatures come from the base file, so that a locale
/// file's members are read the way English defines them.
void flatten(const Json &group, const Json &base, const std::string &path, FlatTexts &out)
{
    for (const auto &[key, value] : group.items()) {
        const std::string name = memberName(key);
        std::string signature;
        const Json *baseValue = nullptr;
        for (const auto &[baseKey, candidate] : base.items()) {
            if (memberName(baseKey, &signature) == name) {
                baseValue = &candidate;
                break;
            }
        }
        ASSERT_NE(baseValue, nullptr) << path + name << " is not a key of en.json";
        const std::string dotted = path + name;
        if (signature == "map") {
            for (const auto &[entry, text] : value.items()) {
                const std::string entryKey = entry.find('.') != std::string::npos ? '"' + entry + '"' : entry;
                out[dotted + "." + entryKey] = {{text.get<std::string>()}};
            }
        } else if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i)
                out[dotted + "." + std::to_string(i)] = {{value[i].get<std::string>()}};
        } else if (value.is_object() && !signature.empty() && signature != "keyOnly") {
            FlatText plural{{}, true, countOf(signature)};
            for (const auto &[form, text] : value.items())
                plural.forms.push_back(text.get<std::string>());
            out[dotted] = plural;
        } else if (value.is_object()) {
            flatten(value, *baseValue, dotted + ".", out);
        } else {
            out[dotted] = {{value.get<std::string>()}};
        }
    }
}

FlatTexts flatFile(const std::string &name, const Json &base)
{
    FlatTexts texts;
    flatten(readJson(name), base, "", texts);
    return texts;
}

std::set<std::string> placeholders(const std::string &text)
{
    static const std::regex placeholder(R"(\{([A-Za-z_][A-Za-z0-9_]*)\})");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

class TranslationCoverage : public testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        m_base = readJson("en.json");
        m_english = flatFile("en.json", m_base);
        m_translated = flatFile(std::string(GetParam()) + ".json", m_base);
    }

    Json m_base;
    FlatTexts m_english;
    FlatTexts m_translated;
};

// A key without its German or French text would show English (marked "[en] " in a debug build) to a user
// who chose the language.
TEST_P(TranslationCoverage, EveryEnglishKeyIsAnswered)
{
    ASSERT_GT(m_english.size(), 3000u);
    for (const auto &[key, text] : m_english)
        EXPECT_TRUE(m_translated.count(key)) << GetParam() << ".json lacks the key " << key;
}

TEST_P(TranslationCoverage, TranslationsKeepTheArgumentsAndAreNeverEmpty)
{
    for (const auto &[key, text] : m_translated) {
        const FlatText &english = m_english.at(key);
        std::set<std::string> englishNames;
        for (const std::string &form : english.forms)
            englishNames.merge(placeholders(form));
        for (const std::string &form : text.forms) {
            EXPECT_FALSE(form.empty() && !english.forms.front().empty()) << GetParam() << ": " << key << " is empty";
            const std::set<std::string> used = placeholders(form);
            for (const std::string &name : englishNames) {
                // A plural's one form may name the single thing in words ("Ein Datei ausgewählt"), so the
                // count need not appear in every form; any other argument must.
                if (text.plural && name == text.count)
                    continue;
                EXPECT_TRUE(used.count(name)) << GetParam() << ": " << key << " drops {" << name << "} in \"" << form << "\"";
            }
        }
        if (text.plural && englishNames.count(text.count)) {
            bool anyCount = false;
            for (const std::string &form : text.forms)
                anyCount = anyCount || placeholders(form).count(text.count);
            EXPECT_TRUE(anyCount) << GetParam() << ": " << key << " never shows its count";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, TranslationCoverage, testing::Values("de", "fr"));

TEST(FrenchTexts, UsePlainBlanksOnlyBeforePunctuation)
{
    std::ifstream in(kDataDir + "fr.json", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find("\xC2\xA0"), std::string::npos) << "fr.json holds a no-break space (U+00A0)";
    EXPECT_EQ(bytes.find("\xE2\x80\xAF"), std::string::npos) << "fr.json holds a narrow no-break space (U+202F)";
    EXPECT_NE(bytes.find("termin\xC3\xA9 !"), std::string::npos) << "the blank before \"!\" is a plain one";
}

/// The words of a French text that address the reader formally: "vous", "votre", "vos" and the imperatives
/// and verbs ending in "-ez".
std::vector<std::string> formalWords(const std::string &text)
{
    static const std::set<std::string> notVerbs{"assez", "chez"};
    std::vector<std::string> found;
    std::string word;
    const auto take = [&] {
        std::string lower;
        for (char c : word)
            lower += char(std::tolower(static_cast<unsigned char>(c)));
        const bool endsInEz = lower.size() > 3 && lower.compare(lower.size() - 2, 2, "ez") == 0;
        if (lower == "vous" || lower == "votre" || lower == "vos" || (endsInEz && !notVerbs.count(lower)))
            found.push_back(word);
        word.clear();
    };
    for (char c : text) {
        // Letters, accented ones (bytes of UTF-8 sequences) included, make words; anything else ends one.
        if (std::isalpha(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80))
            word += c;
        else
            take();
    }
    take();
    return found;
}

// The coach workspace, the organisation, knowledge and assessment pages, the developer pages and the nutrition
// program say "tu", as the client app around them does: no text of theirs switches to "vous".
TEST(FrenchTexts, TheGroupsThatSayTuNeverSwitchToVous)
{
    const Json english = readJson("en.json");
    const FlatTexts french = flatFile("fr.json", english);
    const std::vector<std::string> groups{"coaching.", "organization.", "knowledge.", "assessments.", "devTools.",
                                          "nutrition.nutritionProgram.", "program.programPreviewCard."};
    // The Part gives this one text the formal address.
    const std::string quotedFormal = "nutrition.nutritionProgram.preview.lookingForGuidance";
    int checked = 0;
    for (const auto &[key, text] : french) {
        const bool inGroup = std::any_of(groups.begin(), groups.end(), [&](const std::string &g) { return key.rfind(g, 0) == 0; });
        if (!inGroup || key == quotedFormal)
            continue;
        ++checked;
        for (const std::string &form : text.forms)
            EXPECT_EQ(formalWords(form), std::vector<std::string>{}) << key << ": " << form;
    }
    EXPECT_GT(checked, 500);
}

} // namespace translation_coverage
