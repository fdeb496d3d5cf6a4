/*
 * Runs one exchange through libcurl on a worker thread that the constructor starts. The worker
 * fills response_ and then sets done_; until then response() throws, and finished() looks at done_
 * once a frame. The destructor tells the worker to give up and joins it before freeing the handles
 * that it uses.
 */
#include "engine/net/web_request.h"

#include "engine/base/fault.h"
#include "engine/net/curl_library.h"

namespace pellion {
namespace {

std::atomic<int> pending = 0;

}  // namespace

std::string WebResponse::error() const
{
    return networkError.empty() ? "HTTP status " + std::to_string(status) : networkError;
}

WebRequest::WebRequest(Method method, const std::string& address, WebLimits limits)
    : limits_(limits), exchange_(curl().easyInit()), driver_(curl().multiInit())
{
    curl().easySetopt(exchange_, CURLOPT_URL, address.c_str());
    curl().easySetopt(exchange_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl().easySetopt(exchange_, CURLOPT_FOLLOWLOCATION, 1L);
    curl().easySetopt(exchange_, CURLOPT_MAXREDIRS, 5L);
    curl().easySetopt(exchange_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout * 1000));
    curl().easySetopt(exchange_, CURLOPT_NOSIGNAL, 1L);
    // Without this, abandoning an exchange waits for its name lookup.
    curl().easySetopt(exchange_, CURLOPT_QUICK_EXIT, 1L);
    curl().easySetopt(exchange_, CURLOPT_WRITEFUNCTION, &WebRequest::receive);
    curl().easySetopt(exchange_, CURLOPT_WRITEDATA, this);
    if (method == Method::PostEmptyForm)
        curl().easySetopt(exchange_, CURLOPT_POSTFIELDS, "");

    curl().multiAddHandle(driver_, exchange_);
    // Raised before the thread starts, because the worker lowers it again at its end, whether the
    // exchange succeeded, failed or was abandoned.
    ++pending;
    worker_ = std::thread([this] { transfer(); });
}

WebRequest::~WebRequest()
{
    // The flag must be set before the wake-up. A worker woken first could find it still clear and
    // wait in the poll for up to another second.
    abandoned_ = true;
    curl().multiWakeup(driver_);
    worker_.join();
    curl().multiRemoveHandle(driver_, exchange_);
    curl().easyCleanup(exchange_);
    curl().multiCleanup(driver_);
}

bool WebRequest::anyPending()
{
    return pending > 0;
}

Routine WebRequest::finished() const
{
    while (!done_)
        co_await nextFrame();
}

const WebResponse& WebRequest::response() const
{
    if (!done_)
        throw Fault("the web request has no answer yet");
    return response_;
}

void WebRequest::transfer()
{
    int running = 1;
    while (!abandoned_ && curl().multiPerform(driver_, &running) == CURLM_OK && running > 0)
        curl().multiPoll(driver_, nullptr, 0, 1000, nullptr);

    int queued = 0;
    const CURLMsg* outcome = curl().multiInfoRead(driver_, &queued);
    // There is no message when the loop ended early, through abandonment or a failed perform, so
    // that counts as aborted.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    if (result == CURLE_OK) {
        long status = 0;
        curl().easyGetinfo(exchange_, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
    } else {
        response_.networkError = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl().easyStrerror(result);
        // Part of a body may have come in before the failure, and it is not kept.
        response_.body.clear();
    }
    // This hands response_ over to the reading thread, so the worker must not touch it from here
    // on.
    done_ = true;
    --pending;
}

std::size_t WebRequest::receive(char* bytes, std::size_t size, std::size_t count, void* request)
{
    auto& self = *static_cast<WebRequest*>(request);
    const std::size_t length = size * count;
    // Taking fewer bytes than were offered makes libcurl end the transfer with CURLE_WRITE_ERROR,
    // which transfer() reports as an answer that is too large.
    if (self.response_.body.size() + length > self.limits_.maxBytes)
        return 0;
    self.response_.body.append(bytes, length);
    return length;
}

}  // namespace pellion
