#pragma once

#include <string>

#include "tests/support/EngineFixture.h"

namespace TestSupport {

// EngineFixture plus a clean game process: a preference store of its own on a temporary file, an empty
// event table, no singleton instances and the save kit's prefix back to "". Everything is undone in
// TearDown, so tests can run in any order.
class GameFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The preference store's file, and a close-and-reopen of it (a restart of the game as far as saved
    // data goes; changes not yet saved are committed by the close).
    const std::string& preferencesPath() const { return m_prefsPath; }
    void ReopenPreferences();
    // A folder for the test's own files, removed in TearDown.
    const std::string& tempDir() const { return m_dir; }

private:
    std::string m_dir;
    std::string m_prefsPath;
};

}  // namespace TestSupport
