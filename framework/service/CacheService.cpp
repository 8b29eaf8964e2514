/*
 * Checks names against the cache folder and hands accepted writes to one background thread.
 * WriteFile queues a job, the thread writes it to a temporary file and renames that, and the
 * outcome is posted to the main thread as a log line. The queue, the pending count and the stop
 * flag are shared under one mutex. The thread starts with the first job and is joined when the
 * static writer is destroyed, after the queue has been emptied.
 */
#include "framework/service/CacheService.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Paths.h"

namespace NimbusFramework {

namespace fs = std::filesystem;

namespace {

// One background thread writing files in the order they were handed over.
class FileWriter {
public:
    // Owns its path and bytes, so the thread depends on nothing of the caller's.
    struct Job {
        std::string path;
        std::vector<uint8_t> bytes;
    };

    FileWriter() {
        // Made after the Runtime, so at exit it is joined (pending writes finished) before the Runtime goes.
        Engine::Runtime::Instance();
    }
    ~FileWriter() {
        {
            std::lock_guard lock(m_mutex);
            // Set under the mutex so the thread cannot test the flag, miss the notification and
            // then sleep for good.
            m_stop = true;
        }
        m_wake.notify_all();
        // Without a single job no thread was ever started, and joining it would throw.
        if (m_thread.joinable())
            m_thread.join();
    }

    void Add(Job job) {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        // Counts jobs from here until their write has ended, not just those queued. With two jobs
        // and the first being written, m_jobs holds one but m_pending is 2, which is why WaitIdle
        // tests this count and not the queue.
        ++m_pending;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
        m_wake.notify_all();
    }

    void WaitIdle() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_pending == 0; });
    }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            // The wait ends with an empty queue only when m_stop is set; while jobs remain, a stop
            // request does not end the loop.
            if (m_jobs.empty())
                return;  // stopping, nothing left
            Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // The disk work runs unlocked so that Add does not have to wait for it.
            lock.unlock();
            Write(job);
            lock.lock();
            if (--m_pending == 0)
                m_idle.notify_all();
        }
    }

    static void Write(const Job& job) {
        // Gives every write of this run its own temporary name: "a.mp3.part0", then "a.mp3.part1"
        // for the next one.
        static std::atomic<unsigned> counter{0};
        const std::string temp = job.path + ".part" + std::to_string(counter++);
        std::string failure;
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            if (!out)
                failure = "无法创建文件";
            else if (!out.write(reinterpret_cast<const char*>(job.bytes.data()),
                                static_cast<std::streamsize>(job.bytes.size())))
                failure = "写入失败";
            if (out.is_open()) {
                // Closing flushes buffered bytes and can fail, which the destructor would not
                // report. It also has to happen before the rename.
                out.close();
                if (failure.empty() && out.fail())
                    failure = "关闭文件失败";
            }
        }
        if (failure.empty()) {
            std::error_code ec;
            // The error_code form is used because an exception leaving the thread function would
            // end the program.
            fs::rename(temp, job.path, ec);
            if (ec)
                failure = ec.message();
        }
        if (!failure.empty()) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            Report(Engine::LogLevel::Error, "文件保存失败:" + job.path + "," + failure);
            return;
        }
        Report(Engine::LogLevel::Info, "文件保存成功:" + job.path);
    }

    // Log sinks expect the main thread.
    static void Report(Engine::LogLevel level, std::string text) {
        Engine::Runtime::Instance().Post(
            [level, text = std::move(text)] { Engine::Log::Write(level, text); });
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    int m_pending = 0;
    bool m_stop = false;
    std::thread m_thread;
};

FileWriter& Writer() {
    static FileWriter writer;
    return writer;
}

}  // namespace

std::string CacheService::basePath() {
    return Engine::Paths::persistentDataPath() + "/Database/";
}

bool CacheService::IsSafeName(const std::string& fileName) {
    // A NUL would cut the path short in system calls that take C strings. A backslash separates
    // folders on Windows but is an ordinary character elsewhere, so it is refused on every
    // platform.
    if (fileName.empty() || fileName.find('\0') != std::string::npos ||
        fileName.find('\\') != std::string::npos)
        return false;
    const fs::path p(fileName);
    // On Windows "C:x" is not absolute yet names a drive, so the root name is tested separately.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory())
        return false;
    // Compares whole parts: "a/../b" is refused because of its middle part, while "a..b" passes.
    for (const auto& part : p)
        if (part == ".." || part == ".")
            return false;
    return true;
}

bool CacheService::HasFile(const std::string& fileName) {
    if (!IsSafeName(fileName))
        return false;
    std::error_code ec;
    // With the error_code form, a missing or inaccessible path gives false instead of throwing.
    return fs::is_regular_file(basePath() + fileName, ec);
}

void CacheService::WriteFile(const std::string& fileName, std::vector<uint8_t> bytes) {
    const std::string path = basePath() + fileName;
    // A refused name never reaches the queue, so its error is logged inside this call and not in a
    // later frame.
    if (!IsSafeName(fileName)) {
        Engine::Log::Error("文件保存失败:" + path + ",非法的文件名");
        return;
    }
    Writer().Add({path, std::move(bytes)});
}

void CacheService::CreateDirectory(const std::string& path) {
    // An empty path is let through although IsSafeName refuses it: here it stands for basePath
    // itself.
    if (!path.empty() && !IsSafeName(path)) {
        Engine::Log::Error("创建文件夹失败:" + basePath() + path + ",非法的文件夹名");
        return;
    }
    if (!Engine::Paths::EnsureDirectory(basePath() + path))
        Engine::Log::Error("创建文件夹失败:" + basePath() + path);
}

void CacheService::WaitForPendingWrites() {
    Writer().WaitIdle();
}

}  // namespace NimbusFramework
