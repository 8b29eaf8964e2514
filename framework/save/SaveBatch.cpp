/*
 * Opens a SaveKit batch level on construction and closes it once, through Commit or the
 * destructor, whichever comes first.
 */
#include "framework/save/SaveBatch.h"

#include "framework/save/SaveKit.h"

namespace NimbusFramework {

SaveBatch::SaveBatch() {
    SaveKit::BeginBatch();
}

SaveBatch::~SaveBatch() {
    Commit();
}

bool SaveBatch::Commit() {
    if (!m_open)
        return true;
    // Cleared first so the destructor, after an explicit Commit, does not take a second level off
    // and close an outer batch early.
    m_open = false;
    return SaveKit::EndBatch();
}

bool SaveBatch::Active() {
    return SaveKit::batchDepth() > 0;
}

}  // namespace NimbusFramework
