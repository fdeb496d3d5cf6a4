#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pellion {

/// A real HTTP server on 127.0.0.1 that gives every request the answer last set for its path, or else for any path.
/// Until one is set it stays silent.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// Ends in a slash.
    const std::string& address() const { return address_; }
    /// `path` starts with a slash; empty is any path.
    void answer(int status, const std::string& body, const std::string& path = "");
    /// Stops listening, so that connections are refused.
    void refuse();
    /// The first line of each request so far.
    std::vector<std::string> requests() const;

private:
    void serve();

    int listener_;
    std::string address_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> answers_;  // by path
    std::vector<std::string> requests_;
    std::vector<int> connections_;
    std::thread thread_;
};

/// Calls `step` until `condition` holds, giving other threads time; false if it never does.
bool eventually(const std::function<bool()>& condition, const std::function<void()>& step);

struct ZipEntry {
    std::string name;
    std::string bytes;
    bool isLink = false;
};

std::string makeZip(const std::vector<ZipEntry>& entries);

}  // namespace pellion
