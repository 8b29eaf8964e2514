/*
 * Checks that changes made while a batch is open are held back and written to the preferences file
 * when the outermost batch ends. The tests change values through BindValue, then compare what the
 * process sees with what a separate reader finds in the file.
 */
#include "framework/save/SaveBatch.h"

#include <gtest/gtest.h>

#include "engine/platform/PreferenceStore.h"
#include "framework/bind/BindValue.h"
#include "framework/save/SaveKit.h"
#include "tests/support/GameFixture.h"

using NimbusFramework::BindValue;
using NimbusFramework::SaveBatch;
using NimbusFramework::SaveKit;

namespace {

class SaveBatchTest : public TestSupport::GameFixture {
protected:
    // What another connection reads from the file now: only committed values.
    int OnDisk(const std::string& key) {
        // A new store is opened on each call, so the answer comes from the file and not from the
        // value the process holds; -1 stands for a key that is not there.
        Engine::PreferenceStore reader(preferencesPath());
        return reader.GetInt(key, -1);
    }
};

TEST_F(SaveBatchTest, ChangesReachTheDiskTogetherWhenTheOutermostBatchEnds) {
    BindValue<int> coin("coin", 0);
    BindValue<int> plays("plays", 0);
    {
        SaveBatch outer;
        EXPECT_TRUE(SaveBatch::Active());
        coin.setValue(22);
        {
            SaveBatch inner;
            plays.setValue(1);
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_EQ(OnDisk("coin"), -1) << "an inner batch writes nothing";
        EXPECT_EQ(OnDisk("plays"), -1);
        EXPECT_EQ(coin.value(), 22) << "readers in the process see the change at once";
    }
    EXPECT_FALSE(SaveBatch::Active());
    EXPECT_EQ(OnDisk("coin"), 22);
    EXPECT_EQ(OnDisk("plays"), 1);

    // Without a batch every Save writes at once, as before.
    coin.setValue(23);
    EXPECT_EQ(OnDisk("coin"), 23);
}

TEST_F(SaveBatchTest, CommitReportsTheWriteOnceAndAnEmptyBatchWritesNothing) {
    {
        SaveBatch empty;
        EXPECT_TRUE(empty.Commit());
        EXPECT_TRUE(empty.Commit()) << "a second call does nothing";
    }
    BindValue<int> coin("coin", 0);
    SaveBatch batch;
    coin.setValue(5);
    // Commit closes the batch before its scope ends: Active is already false and 5 is on disk
    // while the object still exists.
    EXPECT_TRUE(batch.Commit());
    EXPECT_FALSE(SaveBatch::Active());
    EXPECT_EQ(OnDisk("coin"), 5);
}

}  // namespace
