/*
 * Checks easing curves, single tweens, sequences and the manager that runs them. A factory in
 * Tweens or Sequence::Create() returns a handle that is configured by chained calls, advances as
 * frames run, and stays valid to query after the tween has died. Frames last 1/60 s, so the tests
 * turn durations into frame counts and allow a frame or two for rounding, while end values are
 * mostly compared exactly. Callbacks capture locals by reference, so those locals have to outlive
 * the tweens that still run.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SimulatedClock.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

class TweenTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Frames(1);  // the first frame of a runtime has no elapsed time
    }
    // Frames of 1/60 s until the tween dies; returns how many ran.
    int RunOut(const TweenPtr& t, int maxFrames = 1000) {
        int n = 0;
        while (t->IsActive() && n < maxFrames) {
            Frames(1);
            ++n;
        }
        return n;
    }
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndIsContinuousThere) {
    // Relies on the enum values being consecutive, with Linear first and OutExpo last; a curve
    // added outside that range would not be covered.
    for (int i = Ease::Linear; i <= Ease::OutExpo; ++i) {
        const auto type = static_cast<Ease::Type>(i);
        SCOPED_TRACE(Ease::Name(type));
        // The ends are compared exactly, because a bare formula can miss them: 2^(10(t - 1)) gives
        // about 0.001 at t = 0, not 0. Times outside 0 to 1 clamp to the ends.
        EXPECT_EQ(Ease::Evaluate(type, 0.0f), 0.0f);
        EXPECT_EQ(Ease::Evaluate(type, 1.0f), 1.0f);
        EXPECT_EQ(Ease::Evaluate(type, -0.5f), 0.0f);
        EXPECT_EQ(Ease::Evaluate(type, 1.5f), 1.0f);
        EXPECT_NEAR(Ease::Evaluate(type, 1e-4f), 0.0f, 0.01f);
        EXPECT_NEAR(Ease::Evaluate(type, 1.0f - 1e-4f), 1.0f, 0.01f);
    }
}

TEST(EaseTest, KnownMidpoints) {
    struct Case {
        Ease::Type type;
        float t, expected;
    };
    // Worked from the usual formulas. InQuad is 0.5^2 = 0.25 and OutQuad is 1 - 0.25. InOutQuad at
    // 0.25 is 2 * 0.25^2 = 0.125. InExpo is 2^-5 = 0.03125 and OutExpo is 1 minus that. InBounce
    // mirrors OutBounce, so their two values add up to 1.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InSine, 0.5f, 0.292893f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Ease::Evaluate(c.type, c.t), c.expected, 1e-5f) << Ease::Name(c.type);
    // The overshooting curves really overshoot.
    EXPECT_GT(Ease::Evaluate(Ease::OutBack, 0.6f), 1.0f);
    EXPECT_GT(Ease::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST_F(TweenTest, MoveLandsExactlyOnTheEndAndCompletesOnce) {
    GameObject* g = GameObject::Create("Box");
    g->transform()->setPosition({1, 1, 1});
    // These coordinates have no exact binary form, so adding a difference to the start could miss
    // them by a rounding error. The exact comparisons below call for the end value itself.
    const glm::vec3 end(3.1f, -2.7f, 1.3f);
    int completes = 0, kills = 0, updates = 0;
    glm::vec3 atComplete(0.0f);
    auto t = Tweens::Move(g->transform(), end, 0.5f)
                 ->SetEase(Ease::OutBack)
                 ->OnUpdate([&] { ++updates; })
                 ->OnComplete([&] {
                     ++completes;
                     atComplete = g->transform()->position();
                 })
                 ->OnKill([&] { ++kills; });
    Frames(15);
    const glm::vec3 mid = g->transform()->position();
    // OutBack can pass beyond the end, so the midpoint is only required to differ from both ends,
    // not to lie between them.
    EXPECT_TRUE(mid != glm::vec3(1, 1, 1) && mid != end);
    const int frames = RunOut(t);
    // 0.5 s is 30 frames; two more are allowed for rounding in the summed time.
    EXPECT_LE(15 + frames, 32);
    // Captured inside OnComplete, so the final value has to be written before that callback runs.
    EXPECT_EQ(atComplete, end);
    EXPECT_EQ(g->transform()->position(), end);
    Frames(10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    // One update per frame, the finishing frame included, and none in the ten frames after it.
    EXPECT_EQ(updates, 15 + frames);
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(t->IsComplete());
    t->Kill(true);  // a dead handle is harmless
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZeroWhileAScaledOneFreezes) {
    float scaled = 0.0f, unscaled = 0.0f;
    auto ts = Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    auto tu =
        Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f)->SetUnscaledTime();
    Time::setTimeScale(0.0f);
    // 40 frames are 0.67 s, enough for a 0.5 s tween to finish if it ignores the time scale.
    Frames(40);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_FALSE(tu->IsActive());
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_TRUE(ts->IsActive());
    Time::setTimeScale(1.0f);
    // The frozen tween lost nothing but time: it still needs its full 30 frames, within the limit
    // of 40.
    RunOut(ts, 40);
    EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndCompleteAfterTheLast) {
    struct Case {
        const char* name;
        int loops;
        Tween::LoopType type;
        int sampleFrame;  // 1/60 s each
        float atSample;
        float atEnd;
    };
    // A yoyo that ends on an even loop finishes back at 0, on an odd one at 1.
    const Case cases[] = {
        {"restart x3", 3, Tween::LoopType::Restart, 75, 0.25f, 1.0f},  // 1.25 s: a quarter into loop 2
        {"yoyo x2", 2, Tween::LoopType::Yoyo, 90, 0.5f, 0.0f},         // 1.5 s: halfway back
        {"yoyo x3", 3, Tween::LoopType::Yoyo, 135, 0.25f, 1.0f},       // 2.25 s: forward again in loop 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float x = 0.0f;
        int completes = 0;
        auto t = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
                     ->SetEase(Ease::Linear)
                     ->SetLoops(c.loops, c.type)
                     ->OnComplete([&] { ++completes; });
        Frames(c.sampleFrame);
        // A linear tween over 1 s moves 1/60, about 0.017, per frame, so 0.02 allows one frame of
        // drift.
        EXPECT_NEAR(x, c.atSample, 0.02f);
        EXPECT_EQ(completes, 0);
        const int rest = RunOut(t);
        // Each loop is 60 frames and no time is lost between loops: three loops take 180, give or
        // take one.
        EXPECT_NEAR(c.sampleFrame + rest, c.loops * 60, 1);
        EXPECT_EQ(x, c.atEnd);
        EXPECT_EQ(completes, 1);
    }

    // Endless until killed; Kill(true) stops at the end of the loop it is in.
    float y = 0.0f;
    auto forever = Tweens::To([&] { return y; }, [&](float v) { y = v; }, 2.0f, 0.2f)
                       ->SetEase(Ease::Linear)
                       ->SetLoops(-1, Tween::LoopType::Yoyo);
    // 600 frames are 10 s, or 50 loops of 0.2 s.
    Frames(600);
    EXPECT_TRUE(forever->IsActive());
    forever->Pause();
    const float held = y;
    Frames(5);
    EXPECT_EQ(y, held);
    forever->Play();
    Frames(1);
    EXPECT_NE(y, held);
    forever->Kill(true);
    // Which end it lands on depends on the direction of the loop in progress, so either is
    // accepted.
    EXPECT_TRUE(y == 0.0f || y == 2.0f);
    EXPECT_FALSE(forever->IsActive());
}

TEST_F(TweenTest, DestroyingTheTargetKillsTheTweenWithoutCompleting) {
    GameObject* g = GameObject::Create("Popup");
    int completes = 0, kills = 0;
    auto t =
        Tweens::Scale(g->transform(), 2.0f, 1.0f)->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
    Frames(10);
    // The target goes away while the tween is a sixth of the way through, so OnKill must run and
    // OnComplete must not.
    Destroy(g);
    Frames(2);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);

    // KillAll by target, and Kill(true) jumping to the end.
    GameObject* h = GameObject::Create("Panel");
    auto a = Tweens::MoveLocal(h->transform(), {5, 0, 0}, 1.0f);
    auto b = Tweens::Scale(h->transform(), 3.0f, 1.0f);
    auto other = Tweens::DelayedCall(1.0f, [] {});
    Frames(3);
    EXPECT_TRUE(TweenManager::IsTweening(h->transform()));
    // Only the two tweens on this transform count; the delayed call has another target or none and
    // keeps running. After 3 of 60 frames both tweens are far from done, so the exact end values
    // below come from the completing kill.
    EXPECT_EQ(TweenManager::KillAll(h->transform(), true), 2);
    EXPECT_EQ(h->transform()->localPosition(), glm::vec3(5, 0, 0));
    EXPECT_EQ(h->transform()->localScale(), glm::vec3(3.0f));
    EXPECT_FALSE(TweenManager::IsTweening(h->transform()));
    EXPECT_TRUE(other->IsActive());

    // A null transform: the tween dies on its first update instead of crashing.
    auto orphan = Tweens::Move(nullptr, {1, 1, 1}, 1.0f);
    Frames(1);
    EXPECT_FALSE(orphan->IsActive());
}

TEST_F(TweenTest, SequencePlaysItsPartsAndCallbacksInTimeOrder) {
    GameObject* g = GameObject::Create("Finger");
    Transform* tr = g->transform();
    std::vector<std::string> log;
    // The returned lambda copies the pointer s, which is fine for string literals, but refers to
    // log, which has to outlive the sequence.
    auto note = [&](const char* s) { return [&log, s] { log.push_back(s); }; };
    auto seq = Sequence::Create();
    // On the timeline the first move runs from 0 to 0.5 s and the joined scale from 0 to 0.25 s.
    // The interval lasts to 0.75 s, where "mid" fires, and the second move ends at 1.25 s.
    // InsertCallback() takes an absolute time, so "early" fires at 0.1 s although it is added
    // last.
    seq->AppendCallback(note("start"))
        ->Append(Tweens::MoveLocal(tr, {1, 0, 0}, 0.5f)->SetEase(Ease::Linear)->OnComplete(note("move1")))
        ->Join(Tweens::Scale(tr, 2.0f, 0.25f)->OnComplete(note("scale")))
        ->AppendInterval(0.25f)
        ->AppendCallback(note("mid"))
        ->Append(Tweens::MoveLocal(tr, {1, 2, 0}, 0.5f)->SetEase(Ease::Linear)->OnComplete(note("move2")))
        ->InsertCallback(0.1f, note("early"));
    seq->OnComplete(note("done"));
    EXPECT_FLOAT_EQ(seq->duration(), 1.25f);

    Frames(39);  // 0.65 s: inside the interval, the first move finished
    EXPECT_EQ(tr->localPosition(), glm::vec3(1, 0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"start", "early", "scale", "move1"}));
    RunOut(seq);
    // The second move has to read its start when it begins. Read at creation, the start would be
    // the origin and x would jump back.
    EXPECT_EQ(tr->localPosition(), glm::vec3(1, 2, 0)) << "the second move starts where the first ended";
    EXPECT_EQ(log, (std::vector<std::string>{"start", "early", "scale", "move1", "mid", "move2", "done"}));
}

TEST_F(TweenTest, SequenceLoopsRewindOrPlayBackwards) {
    for (auto type : {Tween::LoopType::Restart, Tween::LoopType::Yoyo}) {
        GameObject* g = GameObject::Create("Hint");
        Transform* tr = g->transform();
        std::vector<std::string> log;
        float alpha = 1.0f;  // fades out over the second half, like a hint that fades as it arrives
        auto seq = Sequence::Create();
        // One pass lasts 0.6 s: a move along x, "a" at 0.3 s, a move along y, then "b" at the very
        // end. The fade is inserted at 0.3 s beside the second move and adds no length.
        seq->Append(Tweens::MoveLocal(tr, {2, 0, 0}, 0.3f))
            ->AppendCallback([&] { log.push_back("a"); })
            ->Append(Tweens::MoveLocal(tr, {2, 3, 0}, 0.3f))
            ->AppendCallback([&] { log.push_back("b"); })
            ->Insert(0.3f, Tweens::To([&] { return alpha; }, [&](float v) { alpha = v; }, 0.0f, 0.3f));
        seq->SetLoops(2, type);
        int completes = 0;
        seq->OnComplete([&] { ++completes; });
        Frames(40);  // 0.67 s: just into the second loop
        if (type == Tween::LoopType::Restart) {
            // At 0.07 s into the second pass neither the y move nor the fade has begun again, yet
            // both values must already be back at their starts.
            EXPECT_NEAR(tr->localPosition().y, 0.0f, 1e-5f) << "back at the start";
            EXPECT_EQ(alpha, 1.0f) << "a part that starts later is rewound too";
        } else {
            // The backward pass is at 0.53 s on the timeline. A linear move would be at y 2.33
            // there, so the bound of 2.5 also depends on the default ease slowing towards its end.
            EXPECT_GT(tr->localPosition().y, 2.5f) << "coming back from the end";
            EXPECT_GT(alpha, 0.0f);
            EXPECT_LT(alpha, 0.5f);
        }
        RunOut(seq);
        EXPECT_EQ(completes, 1);
        if (type == Tween::LoopType::Restart) {
            EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "b"}));
            EXPECT_EQ(tr->localPosition(), glm::vec3(2, 3, 0));
        } else {
            // The way back passes "a" again, but "b" sits on the turning point and fires only
            // once.
            EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
            EXPECT_EQ(tr->localPosition(), glm::vec3(0, 0, 0));
            EXPECT_EQ(alpha, 1.0f);
        }
    }
}

TEST_F(TweenTest, ShakeAndPunchReturnExactlyToTheStart) {
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->setLocalPosition({1, 2, 3});
    auto shake = Tweens::ShakePosition(cam->transform(), 0.25f, 2.5f, 10, 360.0f, false, true);
    float farthest = 0.0f;
    shake->OnUpdate([&] {
        farthest = std::max(farthest, glm::length(cam->transform()->localPosition() - glm::vec3(1, 2, 3)));
    });
    RunOut(shake);
    EXPECT_EQ(cam->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_GT(farthest, 0.5f);
    // The strength limits each axis, so the farthest corner is 2.5 * sqrt(3), about 4.33, away.
    EXPECT_LE(farthest, 2.5f * std::sqrt(3.0f));

    // The same seed shakes the same way.
    auto trace = [&](uint64_t seed) {
        Random::Seed(seed);
        std::vector<glm::vec3> path;
        auto s = Tweens::ShakePosition(cam->transform(), 0.25f, 1.0f);
        s->OnUpdate([&] { path.push_back(cam->transform()->localPosition()); });
        RunOut(s);
        return path;
    };
    EXPECT_EQ(trace(7), trace(7));
    EXPECT_NE(trace(7), trace(8));

    GameObject* label = GameObject::Create("Score");
    float peak = 0.0f;
    auto punch = Tweens::PunchScale(label->transform(), glm::vec3(0.25f), 0.1f, 10, 1.0f);
    punch->OnUpdate([&] { peak = std::max(peak, label->transform()->localScale().x); });
    RunOut(punch);
    EXPECT_GT(peak, 1.15f);
    // A punch of 0.25 on a scale of 1 may reach 1.25 at most, and then has to settle back on
    // exactly 1.
    EXPECT_LE(peak, 1.25f);
    EXPECT_EQ(label->transform()->localScale(), glm::vec3(1.0f));
}

TEST_F(TweenTest, RotateTakesTheShortWayRound) {
    GameObject* skin = GameObject::Create("Skin");
    float widest = 0.0f;
    // -1290 plus three full turns is -210, which is the same heading as +150. The short way is
    // therefore 150 degrees, and the long way round would pass 180 and break the limit on widest.
    auto t = Tweens::LocalRotate(skin->transform(), {0, -1290, 0}, 0.25f);
    t->OnUpdate([&] {
        const float angle = glm::degrees(glm::angle(skin->transform()->localRotation()));
        widest = std::max(widest, angle);
    });
    RunOut(t);
    const glm::vec3 f = skin->transform()->forward();
    EXPECT_NEAR(f.x, std::sin(glm::radians(150.0f)), 1e-4f);
    EXPECT_NEAR(f.z, std::cos(glm::radians(150.0f)), 1e-4f);
    EXPECT_LE(widest, 150.01f);
}

TEST_F(TweenTest, PathRunsAtEvenSpeedThroughItsPointsAndFacesAhead) {
    GameObject* g = GameObject::Create("Flyer");
    Transform* tr = g->transform();
    std::vector<glm::vec3> seen;
    // Only two points are given; the path starts at the transform's current position, here the
    // origin.
    auto t = Tweens::Path(tr, {{5, 0, 0}, {5, 0, 5}}, 1.0f, true)->SetEase(Ease::Linear);
    t->OnUpdate([&] { seen.push_back(tr->position()); });
    Frames(2);
    EXPECT_GT(tr->forward().x, 0.9f);
    RunOut(t);
    EXPECT_EQ(tr->position(), glm::vec3(5, 0, 5));
    float closest = 1e9f, minStep = 1e9f, maxStep = 0.0f;
    for (size_t i = 0; i < seen.size(); ++i) {
        // The path covers about 10 units in 60 frames, some 0.17 per frame, so a path through the
        // corner leaves a sample within about half a step of it.
        closest = std::min(closest, glm::length(seen[i] - glm::vec3(5, 0, 0)));
        if (i > 0) {
            const float step = glm::length(seen[i] - seen[i - 1]);
            minStep = std::min(minStep, step);
            maxStep = std::max(maxStep, step);
        }
    }
    EXPECT_LT(closest, 0.15f);
    // Near-equal steps mean time is spread by distance along the path and not by segment or curve
    // parameter.
    EXPECT_LT(maxStep / minStep, 1.1f);
    EXPECT_GT(tr->forward().z, 0.9f);
}

TEST_F(TweenTest, CounterShowsEachWholeNumberOnceFromStartToEnd) {
    std::vector<int> shown;
    // 37 numbers over 60 frames is about 0.62 per frame, so the rounded value often stays the same
    // from one frame to the next. The strict comparison below fails if the callback repeats it.
    auto t = Tweens::Counter(0, 37, 1.0f, [&](int v) { shown.push_back(v); })->SetEase(Ease::Linear);
    RunOut(t);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 37);
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_GT(shown[i], shown[i - 1]);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensAndAResetDropsOldOnes) {
    float x = 0.0f, y = 0.0f;
    TweenPtr second;
    auto first = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.1f)->OnComplete([&] {
        // Starts a tween from inside another's completion, while the manager is still going
        // through its tweens. The outer handle keeps the new one reachable.
        second = Tweens::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 0.1f);
    });
    auto victim = Tweens::DelayedCall(1.0f, [] {});
    // Kills the victim on every update of first, so all kills but the first hit a dead tween.
    first->OnUpdate([&] { victim->Kill(); });
    RunOut(first);
    ASSERT_TRUE(second);
    RunOut(second);
    EXPECT_EQ(y, 1.0f);
    EXPECT_FALSE(victim->IsActive());

    auto stale = Tweens::DelayedCall(1.0f, [] { FAIL() << "a tween of a reset runtime ran"; });
    Runtime::Reset(std::make_unique<SimulatedClock>(1.0 / 60.0));
    EXPECT_EQ(TweenManager::activeCount(), 0u);
    float z = 0.0f;
    auto fresh = Tweens::To([&] { return z; }, [&](float v) { z = v; }, 1.0f, 0.1f);
    // 100 frames are 1.67 s, long past the stale call's 1 s delay, so it would have fired by now
    // if it had survived. The fresh tween shows that the manager still runs after the reset.
    Frames(100);
    EXPECT_EQ(z, 1.0f);
    EXPECT_FALSE(stale->IsActive());
}

}  // namespace
