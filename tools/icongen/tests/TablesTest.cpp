/*
 * Checks colour parsing and the loading of the JSON tables, including the wording of the errors
 * that point to a faulty row. Good and bad colours run from an in-memory list, while table loading
 * reads either the test data folder or files written to a temporary folder. Failure tests look for
 * a fragment of the error string, so rewording those messages breaks them.
 */
#include "Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace IconGen {
namespace {

TEST(TablesTest, ParsesColours) {
    struct Case {
        const char* text;
        bool ok;
        uint32_t rgb;
    };
    // Lower-case digits are accepted; a missing digit, a missing # and a non-hex digit are each
    // refused.
    const Case cases[] = {{"#FF2D95", true, 0xFF2D95}, {"#00e5ff", true, 0x00E5FF}, {"#FF2D9", false, 0},
                          {"FF2D95", false, 0},        {"#GG0000", false, 0},       {"", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Color out;
        EXPECT_EQ(Color::Parse(c.text, out), c.ok);
        // The output colour is compared only after a successful parse, so its content after a
        // failure is left open.
        if (c.ok) {
            const Color want = Color::Hex(c.rgb);
            EXPECT_FLOAT_EQ(out.r, want.r);
            EXPECT_FLOAT_EQ(out.g, want.g);
            EXPECT_FLOAT_EQ(out.b, want.b);
        }
    }
}

TEST(TablesTest, LoadsTheRowsAndNamesTheFaultyOne) {
    Tables t;
    std::string error;
    ASSERT_TRUE(Tables::Load(std::string(ICONGEN_TESTDATA) + "/extra_vehicle", t, error)) << error;
    // ASSERT rather than EXPECT, because the next lines index the second vehicle.
    ASSERT_EQ(t.vehicles.size(), 2u);
    EXPECT_EQ(t.vehicles[1].id, 99);
    EXPECT_EQ(t.vehicles[1].vehicleType, 1);
    EXPECT_EQ(t.paints.size(), 2u);
    EXPECT_EQ(t.tyres.size(), 1u);

    EXPECT_FALSE(Tables::Load(std::string(ICONGEN_TESTDATA) + "/bad_colour", t, error));
    EXPECT_NE(error.find("VehicleSkinTable.json: row 2: \"htmlColor\""), std::string::npos) << error;
}

TEST(TablesTest, RejectsDuplicateIdsAndBadNames) {
    // The process id in the folder name keeps test runs going on at the same time apart.
    const auto dir =
        std::filesystem::temp_directory_path() / ("icongen-tables-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // Load reads them.
    std::ofstream(dir / "VehicleTable.json") << R"([{"id": 3, "name": "A", "vehicleType": 0},
                                                    {"id": 3, "name": "B", "vehicleType": 0}])";
    std::ofstream(dir / "VehicleSkinTable.json") << R"([{"id": 0, "htmlColor": "#FFFFFF"}])";
    std::ofstream(dir / "TyreSkinTable.json") << R"([{"id": 0}])";
    std::ofstream(dir / "icons.json") << R"({"heads": ["head", "../up"], "ui": []})";
    Tables t;
    std::string error;
    // EXPECT lets the test carry on after a mismatch and still reach the folder's removal. The
    // rows in the message count from 1, so the second entry is row 2.
    EXPECT_FALSE(Tables::Load(dir.string(), t, error));
    EXPECT_NE(error.find("row 2: \"id\" 3 appears twice"), std::string::npos) << error;
    IconList list;
    EXPECT_FALSE(IconList::Load((dir / "icons.json").string(), list, error));
    EXPECT_NE(error.find("not letters, digits and _"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace IconGen
