#include "engine/net/links.h"

#include "engine/base/log.h"

#include <SDL.h>

namespace pellion {
namespace {

std::function<void(const std::string&)> standIn;

bool needsNoEscape(char c)
{
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || (c >= '0' && c <= '9') || std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

void openLink(const std::string& address)
{
    if (address.empty())
        return;
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        logWarning("Not a web address: {}", address);
        return;
    }

    if (standIn)
        standIn(address);
    else if (SDL_OpenURL(address.c_str()) != 0)  // hands it to the desktop as one argument, with no shell between
        logWarning("Could not open {}: {}", address, SDL_GetError());
}

void setLinkOpener(std::function<void(const std::string&)> opener)
{
    standIn = std::move(opener);
}

std::string escapeForLink(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        // Works byte by byte, so a space becomes %20 and a two-byte UTF-8 "é" becomes %C3%A9. The
        // cast keeps bytes above 127 from being formatted as negative numbers.
        if (needsNoEscape(c))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace pellion
