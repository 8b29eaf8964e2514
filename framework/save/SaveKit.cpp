/*
 * Forwards the static save calls to one back end and holds back flushes while batches are open.
 * Setters reach the back end at once; only Save is deferred. s_batchDepth counts the open levels
 * and s_batchPending remembers that a Save was asked for meanwhile, so EndBatch can do a single
 * write when the depth returns to zero.
 */
#include "framework/save/SaveKit.h"

#include <memory>

#include "framework/save/PreferenceSaveKit.h"

namespace NimbusFramework {

ISaveKit& SaveKit::m_SaveKit() {
    // Built on first use, so a caller running during static initialisation still finds a finished
    // back end.
    static const std::unique_ptr<ISaveKit> backEnd = std::make_unique<PreferenceSaveKit>();
    return *backEnd;
}

bool SaveKit::HasKey(const std::string& key) {
    return m_SaveKit().HasKey(key);
}
SaveKind SaveKit::KindOf(const std::string& key) {
    return m_SaveKit().KindOf(key);
}
std::string SaveKit::GetText(const std::string& key) {
    return m_SaveKit().GetText(key);
}
int64_t SaveKit::GetInt64(const std::string& key, int64_t defaultValue) {
    return m_SaveKit().GetInt64(key, defaultValue);
}
void SaveKit::SetInt64(const std::string& key, int64_t value) {
    m_SaveKit().SetInt64(key, value);
}
std::string SaveKit::GetString(const std::string& key, const std::string& defaultValue) {
    return m_SaveKit().GetString(key, defaultValue);
}
void SaveKit::SetString(const std::string& key, const std::string& value) {
    m_SaveKit().SetString(key, value);
}
int SaveKit::GetInt(const std::string& key, int defaultValue) {
    return m_SaveKit().GetInt(key, defaultValue);
}
void SaveKit::SetInt(const std::string& key, int value) {
    m_SaveKit().SetInt(key, value);
}
float SaveKit::GetFloat(const std::string& key, float defaultValue) {
    return m_SaveKit().GetFloat(key, defaultValue);
}
void SaveKit::SetFloat(const std::string& key, float value) {
    m_SaveKit().SetFloat(key, value);
}
bool SaveKit::GetBool(const std::string& key, bool defaultValue) {
    // Converts here instead of calling the back end's GetBool, so both places must keep the same
    // 1-or-0 form.
    return m_SaveKit().GetInt(key, defaultValue ? 1 : 0) == 1;
}
void SaveKit::SetBool(const std::string& key, bool value) {
    m_SaveKit().SetInt(key, value ? 1 : 0);
}
void SaveKit::DeleteKey(const std::string& key) {
    m_SaveKit().DeleteKey(key);
}
void SaveKit::DeleteAll() {
    m_SaveKit().DeleteAll();
}
bool SaveKit::Save() {
    if (s_batchDepth > 0) {
        s_batchPending = true;
        // Means noted, not written: the result of the real write comes from the outermost
        // EndBatch.
        return true;
    }
    return m_SaveKit().Save();
}

void SaveKit::BeginBatch() {
    ++s_batchDepth;
}

bool SaveKit::EndBatch() {
    // Testing for 0 first keeps an unmatched call from driving the depth negative. Going from 2 to
    // 1 returns here; going from 1 to 0 carries on to the write.
    if (s_batchDepth == 0 || --s_batchDepth > 0)
        return true;
    // Only a Save call sets the flag, so a batch in which setters ran but Save was never called
    // ends without a write.
    if (!s_batchPending)
        return true;
    s_batchPending = false;
    return m_SaveKit().Save();
}

std::string SaveKit::BackUpEntry(const std::string& key) {
    const std::string text = GetText(key);
    std::string backupKey = key + ".unreadable";
    // Stops at a key that is free or already holds this text, so backing up the same entry again
    // adds no new copy. If "a.unreadable" holds a different text, "a.unreadable.2" is tried next.
    for (int n = 2; HasKey(backupKey) && GetString(backupKey, "") != text; ++n)
        backupKey = key + ".unreadable." + std::to_string(n);
    SetString(backupKey, text);
    Save();
    return backupKey;
}

void SaveKit::ResetForTests() {
    prefix.clear();
    s_batchDepth = 0;
    s_batchPending = false;
}

}  // namespace NimbusFramework
