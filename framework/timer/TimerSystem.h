#pragma once

#include <atomic>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/core/MonoSingleton.h"
#include "framework/timer/BackgroundIntervalTimer.h"
#include "framework/timer/TimeUnit.h"

namespace NimbusFramework {

// Scheduler of callbacks by wall-clock time (Engine::Time::unixMillis, UTC milliseconds) and by frame
// count, checked once per rendered frame in Update (and, after Init with a non-zero interval, also on a
// background thread). Additions, deletions and replacements may come from any thread: they take the
// locks and are applied at the next check. Callbacks run inside the check, on the checking thread,
// unless a handle (SetHandle) takes them elsewhere.
//
//   int id = TimerSystem::Instance()->AddTimeTask([](int tid) { ... }, 1.5, TimeUnit::Second, 0);
//   TimerSystem::Instance()->DeleteTimeTask(id);
//
// A repeating task keeps its phase: after a stall it runs once per check until its due time is ahead
// again, each run advancing the due time by exactly one period.
class TimerSystem : public MonoSingleton<TimerSystem> {
public:
    using TaskCallback = std::function<void(int tid)>;
    using TaskLog = std::function<void(const std::string&)>;
    using TaskHandle = std::function<void(TaskCallback callback, int tid)>;

    struct TimeTask {
        int tid = 0;
        TaskCallback callback;
        double destTime = 0;  // Unix milliseconds when next due
        double delay = 0;     // milliseconds between runs
        int count = 0;        // runs left: 0 = forever, 1 = this is the last
        uint64_t stamp = 0;   // tells a task replaced during its own callback from the one that ran
    };
    struct FrameTask {
        int tid = 0;
        TaskCallback callback;
        int destFrame = 0;  // value of frameCounter when next due
        int delay = 0;      // frames between runs
        int count = 0;
        uint64_t stamp = 0;
    };

    TimerSystem() = default;
    ~TimerSystem() override;

    using MonoSingleton<TimerSystem>::Init;
    // Clears the ids and every task list (queued deletions stay). interval != 0 also runs the check every
    // interval milliseconds on a background thread; the game passes 0.
    void Init(int interval);

    int AddTimeTask(TaskCallback callback, double delay, TimeUnit timeUnit = TimeUnit::Millisecond,
                    int count = 1);
    void DeleteTimeTask(int tid);
    bool ReplaceTimeTask(int tid, TaskCallback callback, float delay,
                         TimeUnit timeUnit = TimeUnit::Millisecond, int count = 1);

    int AddFrameTask(TaskCallback callback, int delay, int count = 1);
    void DeleteFrameTask(int tid);
    bool ReplaceFrameTask(int tid, TaskCallback callback, int delay, int count = 1);

    void SetLog(TaskLog log) { taskLog = std::move(log); }
    void SetHandle(TaskHandle handle) { taskHandle = std::move(handle); }
    void Reset();

    // The last sampled time (Unix milliseconds) and its parts in local time.
    double GetMillisecondsTime() const { return nowTime.load(); }
    std::tm GetLocalDateTime() const;
    int GetYear() const;
    int GetMonth() const;                 // 1..12
    int GetDay() const;                   // 1..31
    int GetWeek() const;                  // Sunday = 0
    std::string GetLocalTimeStr() const;  // "HH:MM:SS"

    int frameCount() const;

    // The check; the engine calls it once per frame.
    void Update() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Tick();
    void CheckTimeTasks();
    void CheckFrameTasks();
    void ApplyTimeDeletions();
    void ApplyFrameDeletions();
    void FreeFinishedIds();
    void RunTask(const TaskCallback& callback, int tid);
    template <class Task, class IsDue, class Advance>
    void RunDueTasks(std::vector<Task>& list, IsDue isDue, Advance advance);
    int GetTid();
    void LogInfo(const std::string& text);
    double ToMilliseconds(double delay, TimeUnit timeUnit, const char* errorText);
    static double GetUTCMilliseconds();

    TaskLog taskLog;
    TaskHandle taskHandle;
    std::atomic<double> nowTime{0.0};
    std::unique_ptr<BackgroundIntervalTimer> srvTimer;

    int tid = 0;
    std::vector<int> tidLst;
    std::vector<int> recTidLst;

    std::vector<TimeTask> tmpTimeLst;
    std::vector<TimeTask> taskTimeLst;
    std::vector<int> tmpDelTimeLst;

    int frameCounter = 0;
    std::vector<FrameTask> tmpFrameLst;
    std::vector<FrameTask> taskFrameLst;
    std::vector<int> tmpDelFrameLst;

    std::atomic<uint64_t> m_nextStamp{1};

    // Recursive: a callback runs under its list's lock and may add, delete or replace tasks.
    static inline std::recursive_mutex lockTid;
    static inline std::recursive_mutex lockTime;
    static inline std::recursive_mutex lockFrame;
    // One check at a time: the background thread skips its tick while the frame's check runs.
    std::mutex m_checkMutex;
};

}  // namespace NimbusFramework
