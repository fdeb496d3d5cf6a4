#pragma once

#include <curl/curl.h>

namespace pellion {

/// libcurl's functions. With the thirty libraries behind it, it costs megabytes and a good part of the launch, and most
/// runs never make a request, so it is not linked but opened at first use.
class CurlLibrary {
    struct Symbol {
        void* address;

        template <class Function>
        operator Function*() const
        {
            return reinterpret_cast<Function*>(address);
        }
    };

    static Symbol find(const char* name);

public:
    decltype(&curl_easy_cleanup) easyCleanup = find("curl_easy_cleanup");
    decltype(&curl_easy_getinfo) easyGetinfo = find("curl_easy_getinfo");
    decltype(&curl_easy_init) easyInit = find("curl_easy_init");
    decltype(&curl_easy_setopt) easySetopt = find("curl_easy_setopt");
    decltype(&curl_easy_strerror) easyStrerror = find("curl_easy_strerror");
    decltype(&curl_multi_add_handle) multiAddHandle = find("curl_multi_add_handle");
    decltype(&curl_multi_cleanup) multiCleanup = find("curl_multi_cleanup");
    decltype(&curl_multi_info_read) multiInfoRead = find("curl_multi_info_read");
    decltype(&curl_multi_init) multiInit = find("curl_multi_init");
    decltype(&curl_multi_perform) multiPerform = find("curl_multi_perform");
    decltype(&curl_multi_poll) multiPoll = find("curl_multi_poll");
    decltype(&curl_multi_remove_handle) multiRemoveHandle = find("curl_multi_remove_handle");
    decltype(&curl_multi_wakeup) multiWakeup = find("curl_multi_wakeup");
};

/// Throws a Fault when the library is not installed.
const CurlLibrary& curl();

}  // namespace pellion
