/*
 * Polls the process's threads every millisecond, for two seconds at most, until none carries Qt's
 * pool name.
 */
#include "PooledThreadsEnd.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

namespace {
// The name Qt gives the threads of a thread pool.
constexpr const char* kPooledName = "Thread (pooled)";

bool pooledThreadLeft() {
    std::error_code error;
    // Each /proc/self/task entry is one thread with its name in comm; when the folder cannot be
    // read, the error code ends the loop and no thread counts as left.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name == kPooledName) {
            return true;
        }
    }
    return false;
}
} // namespace

PooledThreadsEnd::~PooledThreadsEnd() {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    while (pooledThreadLeft() && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
