/*
 * Checks that a plain singleton is built and set up through OnCreate on first access, and that
 * later accesses return the same object.
 */
#include "framework/core/Singleton.h"

#include <gtest/gtest.h>

#include "tests/support/GameFixture.h"

namespace {

class Catalogue : public NimbusFramework::Singleton<Catalogue> {
public:
    static inline int creations = 0;
    int entries = 0;

protected:
    void OnCreate() override {
        ++creations;
        entries = 3;
    }
};

class SingletonTest : public TestSupport::GameFixture {};

TEST_F(SingletonTest, FirstAccessCreatesAndSetsUpOneInstance) {
    Catalogue::creations = 0;
    Catalogue* first = Catalogue::Instance();
    EXPECT_EQ(first->entries, 3);
    // Marks the object: a second OnCreate would put entries back to 3.
    first->entries = 7;
    EXPECT_EQ(Catalogue::Instance(), first);
    EXPECT_EQ(Catalogue::Instance()->entries, 7);
    EXPECT_EQ(Catalogue::creations, 1);
}

}  // namespace
