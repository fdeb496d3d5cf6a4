/*
 * Opens libcurl when curl() is first called, and looks up its functions by name while the one
 * shared CurlLibrary is built.
 */
#include "engine/net/curl_library.h"

#include "engine/base/fault.h"

#include <dlfcn.h>

#include <string>

namespace pellion {

CurlLibrary::Symbol CurlLibrary::find(const char* name)
{
    // The handle is kept for good, since the function pointers depend on it. A failed open is kept
    // too, so later calls throw without trying again.
    static void* const library = dlopen("libcurl.so.4", RTLD_LAZY);
    void* const address = library ? dlsym(library, name) : nullptr;
    if (!address)
        throw Fault("libcurl is not installed, or lacks " + std::string(name));
    return {address};
}

const CurlLibrary& curl()
{
    static const CurlLibrary library;
    return library;
}

}  // namespace pellion
