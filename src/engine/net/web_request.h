#pragma once

#include "engine/scene/routine.h"

#include <atomic>
#include <string>
#include <thread>

namespace pellion {

struct WebLimits {
    std::size_t maxBytes = 1 << 20;  // of the answer's body
    float timeout = 20;              // wall-clock seconds for the whole exchange
};

struct WebResponse {
    std::string networkError;  // empty when the server answered within the limits
    int status = 0;
    std::string body;

    bool succeeded() const { return networkError.empty() && status >= 200 && status < 300; }
    /// What went wrong, for the log.
    std::string error() const;
};

/// One exchange over HTTP or HTTPS, on a thread of its own. Destroying it abandons the exchange at once.
///
///     WebRequest request(WebRequest::Method::Get, address);
///     co_await request.finished();
class WebRequest {
public:
    enum class Method { Get, PostEmptyForm };

    WebRequest(Method method, const std::string& address, WebLimits limits = {});
    ~WebRequest();

    /// Whether any request is still waiting, for a tool that runs frames faster than real time.
    static bool anyPending();

    bool isDone() const { return done_; }
    Routine finished() const;
    /// A fault until it is done.
    const WebResponse& response() const;

private:
    void transfer();
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* request);

    WebLimits limits_;
    WebResponse response_;  // the worker's until `done_`
    void* exchange_;
    void* driver_;
    std::atomic<bool> done_ = false;
    std::atomic<bool> abandoned_ = false;
    std::thread worker_;
};

}  // namespace pellion
