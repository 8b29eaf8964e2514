/*
 * Checks that no layout shows text left over in the wrong language. For each of three languages
 * the test collects the table's values, instantiates the layouts, refreshes their localized texts
 * and compares what the labels then show with those values, where a "%s" may stand for a number.
 * Texts without letters, known song, singer and vehicle names, and labels whose object name
 * contains "Name" are exempt. The matching itself has its own test at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizationText.h"
#include "data/music/Music.h"
#include "data/music/MusicManager.h"
#include "data/vehicle/VehicleTable.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/screens/ScreenFixture.h"

namespace ScreenTests {
namespace {

using namespace TempoDrive;

// A letter of any of the three languages; digits, symbols and punctuation are the same in all of them.
bool IsLetter(char32_t c) {
    // The CJK range starts at 0x3040, just after the block of CJK punctuation, so "。" is no
    // letter; fullwidth signs such as "！" (0xFF01) also lie outside all ranges.
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c <= 0x24F) ||
           (c >= 0x3040 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF);
}

bool HasLetters(const std::string& text) {
    // The loop has no step of its own: Decode takes i by reference and moves it past the character
    // it read.
    for (size_t i = 0; i < text.size();)
        if (IsLetter(Engine::Utf8::Decode(text, i)))
            return true;
    return false;
}

// Whether text is the value with each "%s" filled by some text without letters (a number).
bool MatchesPattern(const std::string& value, const std::string& text) {
    // Works by backtracking: the part before the first "%s" must match exactly, then ever longer
    // fillers are tried and the rest is matched recursively. For "x%s/%s" and "x3/5", the prefix
    // "x" fits, the filler "3" leaves "/5" for "/%s", and there the filler "5" leaves nothing for
    // the empty rest, which matches.
    const size_t at = value.find("%s");
    if (at == std::string::npos)
        return value == text;
    // A text shorter than the prefix compares unequal and leaves here, so the substr calls below
    // never start past its end.
    if (text.compare(0, at, value, 0, at) != 0)
        return false;
    const std::string rest = value.substr(at + 2);
    // The end may equal the text's size, which lets a value finish with its placeholder. The first
    // filler tried is empty, so "%sM" also matches "M".
    for (size_t end = at; end <= text.size(); ++end) {
        // A longer filler would still contain the letter, so no later end can succeed.
        if (HasLetters(text.substr(at, end - at)))
            break;
        if (MatchesPattern(rest, text.substr(end)))
            return true;
    }
    return false;
}

class LayoutTextsTest : public ScreenFixture {
protected:
    // Every texts-table value and label in the current language.
    std::vector<std::string> Values() {
        // The result is a snapshot in the language set at the time of the call, so it has to be
        // fetched again after ChangeLanguage.
        LocalizationManager& texts = *LocalizationManager::Instance();
        std::vector<std::string> values;
        for (const auto& [key, name] : Engine::EnumTable<LocalizationKey>::Rows())
            values.push_back(texts.GetLocalizationValue(key));
        for (const auto& [key, entry] : texts.labels().entries())
            values.push_back(entry.Text(texts.languageType()));
        return values;
    }
    // Texts that stay as they are in every language: song, singer and vehicle names.
    std::set<std::string> Names() {
        std::set<std::string> names;
        if (MusicManager* songs = MusicManager::Instance())
            for (const Music* song : songs->GetAllMusic()) {
                names.insert(song->musicName);
                names.insert(song->singerName);
            }
        for (const VehicleTable& vehicle : VehicleTable::Load())
            names.insert(vehicle.name);
        return names;
    }
    // Looks directly inside two folders, without their subfolders, and gives addresses such as
    // "UI/UIView/GameView".
    static std::vector<std::string> Layouts() {
        std::vector<std::string> addresses;
        const std::filesystem::path root = std::filesystem::path(TEMPODRIVE_SOURCE_ASSETS);
        for (const char* folder : {"UI/UIView", "UI/Entity"})
            for (const auto& file : std::filesystem::directory_iterator(root / folder))
                if (file.path().extension() == ".tpl")
                    addresses.push_back(std::string(folder) + "/" + file.path().stem().string());
        return addresses;
    }
};

TEST_F(LayoutTextsTest, EveryTextOfEveryLayoutIsInTheChosenLanguage) {
    const std::set<std::string> names = Names();
    const std::vector<std::string> layouts = Layouts();
    ASSERT_GT(layouts.size(), 20u);
    for (LanguageType language : {LanguageType::ZH, LanguageType::TC, LanguageType::EN}) {
        // The language is changed before the values are read and the layouts are built, so that
        // both sides of the comparison use the same one.
        LocalizationManager::Instance()->ChangeLanguage(language);
        const std::vector<std::string> values = Values();
        for (const std::string& address : layouts) {
            Engine::GameObject* layout = Engine::AssetStore::Instance().Instantiate(address);
            ASSERT_NE(layout, nullptr) << address;
            Frames(1);
            // Inactive parts (result variants, pop-up states) are texted when they first show.
            for (LocalizationText* localized : layout->GetComponentsInChildren<LocalizationText>(true))
                localized->Refresh();
            // The argument true includes inactive children, so labels in hidden states are checked
            // as well.
            for (Engine::Text* label : layout->GetComponentsInChildren<Engine::Text>(true)) {
                const std::string& text = label->text();
                // Name fields (TxtName, TxtMusicName ...) show a player's, song's or vehicle's own name.
                const bool nameField = label->gameObject()->name().find("Name") != std::string::npos;
                // Names are compared as whole texts; a label that puts a song name inside a longer
                // sentence still has to match a table value.
                if (!HasLetters(text) || names.count(text) || nameField)
                    continue;
                bool localized = false;
                for (const std::string& value : values)
                    localized = localized || MatchesPattern(value, text);
                EXPECT_TRUE(localized) << address << ": \"" << text << "\" on " << label->gameObject()->name()
                                       << " is no " << EnumMemberName(language) << " text";
            }
            Engine::AssetStore::Instance().ReleaseInstance(layout);
            Frames(1);
        }
    }
}

// The negative cases cover a wrong suffix, a filler with letters ("abc" stops the search at "a")
// and a value without a placeholder, which needs full equality.
TEST_F(LayoutTextsTest, PatternsMatchOnlyNumbersInTheirPlaceholders) {
    EXPECT_TRUE(MatchesPattern("%sM", "120M"));
    EXPECT_TRUE(MatchesPattern("%s米", "0米"));
    EXPECT_TRUE(MatchesPattern("x%s/%s", "x3/5"));
    EXPECT_FALSE(MatchesPattern("%s米", "120M"));
    EXPECT_FALSE(MatchesPattern("%sM", "abcM"));
    EXPECT_FALSE(MatchesPattern("GARAGE", "GARAG"));
}

}  // namespace
}  // namespace ScreenTests
