/*
 * Add calls put tasks into the tmp lists; each Tick moves them into the live lists, runs what is
 * due, applies queued deletions and then releases the ids of finished and deleted tasks. Update
 * and the optional background timer share that Tick, kept apart by m_checkMutex. Replacing a task
 * writes straight into whichever list holds it. A list lock may be held while lockTid is taken,
 * but not the other way round; keep that order to avoid deadlocks.
 */
#include "framework/timer/TimerSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <sstream>
#include <thread>

#include "engine/core/Time.h"

namespace NimbusFramework {

namespace {
// Ids run 1, 2, ... 2147483646, then 0 and on again.
int NextId(int last) {
    return last >= 2147483646 ? 0 : last + 1;
}

std::string ThreadId() {
    std::ostringstream out;
    out << std::this_thread::get_id();
    return out.str();
}

template <class Task>
Task* FindTask(std::vector<Task>& list, int tid) {
    for (auto& task : list)
        if (task.tid == tid)
            return &task;
    return nullptr;
}
}  // namespace

TimerSystem::~TimerSystem() {
    // Members are destroyed in reverse order of declaration, so without this the task lists would
    // go before the background thread that uses them has stopped.
    srvTimer.reset();
}

void TimerSystem::OnCreate() {
    Init(0);
}

void TimerSystem::OnDestroy() {
    srvTimer.reset();
}

void TimerSystem::Init(int interval) {
    srvTimer.reset();  // a second Init replaces the background interval instead of adding one
    {
        // Taken only after the old thread has been joined, because a tick in progress there needs
        // these locks to finish.
        std::scoped_lock lock(lockTid, lockTime, lockFrame);
        tidLst.clear();
        recTidLst.clear();
        tmpTimeLst.clear();
        taskTimeLst.clear();
        tmpFrameLst.clear();
        taskFrameLst.clear();
    }
    if (interval != 0)
        srvTimer = std::make_unique<BackgroundIntervalTimer>(interval, [this] {
            // Waiting here could hang: a callback that calls Reset during the frame's check joins
            // this thread, which would itself be waiting for that check to end.
            std::unique_lock check(m_checkMutex, std::try_to_lock);
            if (check.owns_lock())
                Tick();
        });
}

void TimerSystem::Update() {
    std::lock_guard check(m_checkMutex);
    Tick();
}

// The caller holds m_checkMutex. Deletions follow the runs, so a queued deletion does not shift
// the list that RunDueTasks is walking, and ids are released last, once both kinds of task have
// been handled.
void TimerSystem::Tick() {
    CheckTimeTasks();
    CheckFrameTasks();
    ApplyTimeDeletions();
    ApplyFrameDeletions();
    FreeFinishedIds();
}

void TimerSystem::CheckTimeTasks() {
    std::lock_guard lock(lockTime);
    // Merging only at the start means that a task added by a callback waits for the next check,
    // and the list being walked does not grow.
    for (auto& task : tmpTimeLst)
        taskTimeLst.push_back(std::move(task));
    tmpTimeLst.clear();

    const double now = GetUTCMilliseconds();
    nowTime = now;
    // All tasks are judged against the same instant. A repeating task with delay 100, due at 1000
    // and first checked at 1250, runs in this check and the next two, its due time moving to 1100,
    // 1200 and then 1300.
    RunDueTasks(
        taskTimeLst, [now](const TimeTask& t) { return now >= t.destTime; },
        [](TimeTask& t) { t.destTime += t.delay; });
}

void TimerSystem::CheckFrameTasks() {
    std::lock_guard lock(lockFrame);
    for (auto& task : tmpFrameLst)
        taskFrameLst.push_back(std::move(task));
    tmpFrameLst.clear();

    // Counts checks, including those of the background timer. It goes up before the test, so a
    // task added with delay 1 while the counter is 10 is due at 11, the very next check.
    ++frameCounter;
    const int frame = frameCounter;
    RunDueTasks(
        taskFrameLst, [frame](const FrameTask& t) { return frame >= t.destFrame; },
        [](FrameTask& t) { t.destFrame += t.delay; });
}

// Runs every due task of the list (its lock held by the caller); a finished task frees its id, a
// repeating one is advanced by `advance`. A callback may reset the scheduler or replace its own task;
// a replacement keeps its own schedule.
template <class Task, class IsDue, class Advance>
void TimerSystem::RunDueTasks(std::vector<Task>& list, IsDue isDue, Advance advance) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (!isDue(list[i]))
            continue;
        const TaskCallback callback = list[i].callback;  // the task may be replaced meanwhile
        const int id = list[i].tid;
        const uint64_t stamp = list[i].stamp;
        RunTask(callback, id);
        // A reset empties the list and a replacement carries a new stamp. In both cases the entry
        // that ran is gone, so no count or due time may be touched.
        if (i >= list.size() || list[i].stamp != stamp)
            continue;
        Task& task = list[i];
        // A count of 3 drops to 2, then 1, and the third run ends the task; 0 is not decremented
        // and repeats forever.
        if (task.count == 1) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            // Steps back to the element that moved into the gap. At index 0 the unsigned value
            // wraps, and the loop's ++i brings it back to 0.
            --i;
            std::lock_guard ids(lockTid);
            recTidLst.push_back(id);
        } else {
            if (task.count != 0)
                --task.count;
            advance(task);
        }
    }
}

// Searches both lists, because a task added since the merge is still in tmpTimeLst.
void TimerSystem::ApplyTimeDeletions() {
    std::lock_guard lock(lockTime);
    for (int id : tmpDelTimeLst) {
        auto byId = [id](const TimeTask& t) { return t.tid == id; };
        if (auto it = std::find_if(taskTimeLst.begin(), taskTimeLst.end(), byId); it != taskTimeLst.end()) {
            taskTimeLst.erase(it);
            LogInfo("Del taskTimeLst ID:" + ThreadId());
        } else if (auto jt = std::find_if(tmpTimeLst.begin(), tmpTimeLst.end(), byId);
                   jt != tmpTimeLst.end()) {
            tmpTimeLst.erase(jt);
            LogInfo("Del tmpTimeLst ID:" + ThreadId());
        } else {
            continue;  // finished or never existed; its id is not ours to free
        }
        std::lock_guard ids(lockTid);
        recTidLst.push_back(id);
    }
    tmpDelTimeLst.clear();
}

void TimerSystem::ApplyFrameDeletions() {
    std::lock_guard lock(lockFrame);
    for (int id : tmpDelFrameLst) {
        auto byId = [id](const FrameTask& t) { return t.tid == id; };
        if (auto it = std::find_if(taskFrameLst.begin(), taskFrameLst.end(), byId); it != taskFrameLst.end())
            taskFrameLst.erase(it);
        else if (auto jt = std::find_if(tmpFrameLst.begin(), tmpFrameLst.end(), byId);
                 jt != tmpFrameLst.end())
            tmpFrameLst.erase(jt);
        else
            continue;
        std::lock_guard ids(lockTid);
        recTidLst.push_back(id);
    }
    tmpDelFrameLst.clear();
}

// Until this point GetTid still sees the ids in recTidLst as taken, so an id is not reissued while
// its old task is being cleared away.
void TimerSystem::FreeFinishedIds() {
    std::lock_guard lock(lockTid);
    if (recTidLst.empty())
        return;
    for (int id : recTidLst)
        if (auto it = std::find(tidLst.begin(), tidLst.end(), id); it != tidLst.end())
            tidLst.erase(it);
    recTidLst.clear();
}

// Exceptions end here: one that escaped would skip the count and due-time update in RunDueTasks,
// and on the background thread it would terminate the process. A handle also receives empty
// callbacks, so it has to test for them itself.
void TimerSystem::RunTask(const TaskCallback& callback, int id) {
    try {
        if (taskHandle)
            taskHandle(callback, id);
        else if (callback)
            callback(id);
    } catch (const std::exception& e) {
        LogInfo(e.what());
    } catch (...) {
        LogInfo("unknown error");
    }
}

int TimerSystem::GetTid() {
    std::lock_guard lock(lockTid);
    // The search matters once ids have wrapped round to 0: those still held by long-lived tasks
    // are skipped.
    do {
        tid = NextId(tid);
    } while (std::find(tidLst.begin(), tidLst.end(), tid) != tidLst.end());
    tidLst.push_back(tid);
    return tid;
}

double TimerSystem::ToMilliseconds(double delay, TimeUnit timeUnit, const char* errorText) {
    switch (timeUnit) {
        case TimeUnit::Millisecond:
            return delay;
        case TimeUnit::Second:
            return delay * 1000.0;
        case TimeUnit::Minute:
            return delay * 60000.0;
        case TimeUnit::Hour:
            return delay * 3600000.0;
        case TimeUnit::Day:
            return delay * 86400000.0;
    }
    // Reached only by a value outside the enum; the delay is then taken as milliseconds.
    LogInfo(errorText);
    return delay;
}

int TimerSystem::AddTimeTask(TaskCallback callback, double delay, TimeUnit timeUnit, int count) {
    delay = ToMilliseconds(delay, timeUnit, "Add Task TimeUnit Type Error...");
    const int id = GetTid();
    const double now = GetUTCMilliseconds();
    nowTime = now;
    std::lock_guard lock(lockTime);
    tmpTimeLst.push_back(TimeTask{id, std::move(callback), now + delay, delay, count, m_nextStamp++});
    return id;
}

void TimerSystem::DeleteTimeTask(int id) {
    // Only queued: the next check runs its due tasks first, so a task already due still runs once
    // before it is removed.
    std::lock_guard lock(lockTime);
    tmpDelTimeLst.push_back(id);
}

// Takes effect at once and restarts the schedule from now; false means that neither list has the
// id. A deletion already queued for the id still applies, since deletions match by id alone.
bool TimerSystem::ReplaceTimeTask(int id, TaskCallback callback, float delay, TimeUnit timeUnit, int count) {
    const double ms = ToMilliseconds(delay, timeUnit, "Replace Task TimeUnit Type Error...");
    const double now = GetUTCMilliseconds();
    nowTime = now;
    TimeTask replacement{id, std::move(callback), now + ms, ms, count, m_nextStamp++};
    std::lock_guard lock(lockTime);
    TimeTask* slot = FindTask(taskTimeLst, id);
    if (!slot)
        slot = FindTask(tmpTimeLst, id);
    if (!slot)
        return false;
    *slot = std::move(replacement);
    return true;
}

int TimerSystem::AddFrameTask(TaskCallback callback, int delay, int count) {
    const int id = GetTid();
    // frameCounter is guarded by this lock, so the due frame is computed after taking it.
    std::lock_guard lock(lockFrame);
    tmpFrameLst.push_back(
        FrameTask{id, std::move(callback), frameCounter + delay, delay, count, m_nextStamp++});
    return id;
}

void TimerSystem::DeleteFrameTask(int id) {
    std::lock_guard lock(lockFrame);
    tmpDelFrameLst.push_back(id);
}

bool TimerSystem::ReplaceFrameTask(int id, TaskCallback callback, int delay, int count) {
    std::lock_guard lock(lockFrame);
    FrameTask replacement{id, std::move(callback), frameCounter + delay, delay, count, m_nextStamp++};
    FrameTask* slot = FindTask(taskFrameLst, id);
    if (!slot)
        slot = FindTask(tmpFrameLst, id);
    if (!slot)
        return false;
    *slot = std::move(replacement);
    return true;
}

// Restarts ids at 1 and drops the log function; the handle, frameCounter and queued deletions
// stay.
void TimerSystem::Reset() {
    {
        std::scoped_lock lock(lockTid, lockTime, lockFrame);
        tid = 0;
        tidLst.clear();
        recTidLst.clear();
        tmpTimeLst.clear();
        taskTimeLst.clear();
        tmpFrameLst.clear();
        taskFrameLst.clear();
        taskLog = nullptr;
    }
    // Outside the locked block, because this joins a thread whose tick may be waiting for one of
    // those locks.
    srvTimer.reset();
}

int TimerSystem::frameCount() const {
    std::lock_guard lock(lockFrame);
    return frameCounter;
}

void TimerSystem::LogInfo(const std::string& text) {
    if (taskLog)
        taskLog(text);
}

double TimerSystem::GetUTCMilliseconds() {
    return static_cast<double>(Engine::Time::unixMillis());
}

// Converts the last sample without taking a new one, so the result is as old as the latest check,
// add or replacement; before the first it is the Unix epoch in local time.
std::tm TimerSystem::GetLocalDateTime() const {
    const std::time_t seconds = static_cast<std::time_t>(std::floor(nowTime.load() / 1000.0));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

int TimerSystem::GetYear() const {
    // tm_year counts from 1900, so 124 means 2024.
    return GetLocalDateTime().tm_year + 1900;
}
int TimerSystem::GetMonth() const {
    return GetLocalDateTime().tm_mon + 1;
}
int TimerSystem::GetDay() const {
    return GetLocalDateTime().tm_mday;
}
int TimerSystem::GetWeek() const {
    return GetLocalDateTime().tm_wday;
}

std::string TimerSystem::GetLocalTimeStr() const {
    const std::tm t = GetLocalDateTime();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

}  // namespace NimbusFramework
