#pragma once
// For tests that hand the game a named pipe: if the code under test blocks opening or
// reading one, the watchdog lets it go after a while (a writer comes and goes, so the
// reader sees an empty pipe) and notes that it had to, so the test fails instead of hanging.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Opens the named pipe at path for reading and writing at once: never blocks, and wakes a
// reader waiting for a writer. Nothing where no pipe is there (tests/posix or tests/windows).
void wake_fifo_reader(const std::string& path);

struct FifoWatchdog {
    explicit FifoWatchdog(std::vector<std::string> fifos, int patience_ms = 3000)
    {
        thread = std::thread([this, fifos, patience_ms] {
            std::unique_lock<std::mutex> lock(mutex);
            if (wake.wait_for(lock, std::chrono::milliseconds(patience_ms), [this] { return done; }))
                return;
            fired = true;
            while (!wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return done; })) {
                for (const std::string& fifo : fifos)
                    wake_fifo_reader(fifo);
            }
        });
    }
    ~FifoWatchdog() { stop(); }

    // Ends the watch; true when the code under test had to be let go.
    bool stop()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        wake.notify_all();
        if (thread.joinable())
            thread.join();
        return fired;
    }

    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    bool fired = false;
    std::thread thread;
};
