#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace E2E {

// One run of the built game binary, headless, in a data folder of the test's own.
struct RunResult {
    int status = -1;  // exit status, or -1 when the process did not exit normally
    std::string out;
    std::string err;
    nlohmann::json report;  // empty when no report was written
};

// A temporary folder for one test (data, report, scripts), removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    void Write(const std::string& name, const std::string& contents) const;

private:
    std::string m_path;
};

// Runs TEMPODRIVE_EXE with "--headless --data-dir <dir>/data --report <dir>/<reportName>" and args.
RunResult Run(const TempDir& dir, const std::vector<std::string>& args,
              const std::string& reportName = "report.json");

// The names of the states a race went through, in order.
std::vector<std::string> States(const nlohmann::json& race);
// How many times a view appeared during a race.
int ViewCount(const nlohmann::json& race, const std::string& view);

// The run's error lines less the known gaps of the packaged content: the region probe's missing tag
// files and sound effects and sprites not made yet (each also named by the asset store's own line).
std::vector<std::string> UnexpectedErrors(const nlohmann::json& report);

// Score of n pickups in one unbroken streak: 10, 12, ... up to 46 each.
int StreakScore(int n);

}  // namespace E2E
