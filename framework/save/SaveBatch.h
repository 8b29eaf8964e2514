#pragma once

namespace NimbusFramework {

// One logical change of the player's save (a settlement, a purchase, a claim) as one transaction. While a
// batch is open, SaveKit::Save only notes that there is something to write; when the outermost batch ends
// (Commit, or its scope) every change made meanwhile is written at once, so a crash or kill leaves all of
// it or none. Batches nest: an inner one joins the outer one and writes nothing itself. Main thread only,
// like the save kit.
//
//   {
//       SaveBatch batch;
//       userInfo->coin.setValue(coin + reward);
//       music->playCount.setValue(plays + 1);
//   }  // one write here
class SaveBatch {
public:
    SaveBatch();
    // Commits if Commit was not called.
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    // Ends this batch. The outermost one writes the pending changes and returns whether the write
    // succeeded (true when there was nothing to write); an inner one returns true. Later calls do nothing.
    bool Commit();

    // Whether any batch is open.
    static bool Active();

private:
    bool m_open = true;
};

}  // namespace NimbusFramework
