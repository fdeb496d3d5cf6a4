/*
 * Serves canned HTTP answers from a thread of its own and builds zip archives in memory to serve.
 * The test's thread sets answers and reads requests while `serve` looks them up and records them,
 * so both sides take the mutex. `eventually` lets a test step its world while the server's thread
 * works.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>

namespace pellion {

// The port is left at zero, so the system picks a free one and `getsockname` reads it back for the
// address.
LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM, 0))
{
    // Keeps HTTP clients that honour this variable from sending local requests through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in where{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof where;
    auto* generic = reinterpret_cast<sockaddr*>(&where);
    if (bind(listener_, generic, length) != 0 || listen(listener_, 8) != 0 || getsockname(listener_, generic, &length))
        throw std::runtime_error("cannot listen on the loopback interface");
    address_ = fmt::format("http://127.0.0.1:{}/", ntohs(where.sin_port));
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer()
{
    // The listener is shut down first so that `accept` fails and the loop in `serve` ends. After
    // the join no other thread uses the sockets, and they can be closed without the lock.
    refuse();
    thread_.join();
    close(listener_);
    for (const int connection : connections_)
        close(connection);
}

void LoopbackServer::answer(int status, const std::string& body, const std::string& path)
{
    const std::lock_guard lock(mutex_);
    answers_[path] =
        fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
}

void LoopbackServer::refuse()
{
    // Wakes a thread that is blocked in `accept`, which closing the descriptor need not do. The
    // descriptor itself stays open until the destructor.
    shutdown(listener_, SHUT_RDWR);
}

std::vector<std::string> LoopbackServer::requests() const
{
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::serve()
{
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
        // Connections stay open until the destructor, so a client whose request has no answer
        // waits instead of seeing the connection close.
        connections_.push_back(connection);
        std::string request;
        // Reads byte by byte up to the blank line that ends the headers, or until the client
        // closes. A request body is not read.
        for (char c; !request.ends_with("\r\n\r\n") && recv(connection, &c, 1, 0) == 1;)
            request += c;

        const std::lock_guard lock(mutex_);
        requests_.push_back(request.substr(0, request.find('\r')));
        // In "GET /a.zip HTTP/1.1" the first space is at 3, so the path starts at 4 and runs to
        // the next space.
        const std::size_t pathStart = request.find(' ') + 1;
        auto found = answers_.find(request.substr(pathStart, request.find(' ', pathStart) - pathStart));
        if (found == answers_.end())
            found = answers_.find("");
        if (found != answers_.end())
            send(connection, found->second.data(), found->second.size(), MSG_NOSIGNAL);
    }
}

bool eventually(const std::function<bool()>& condition, const std::function<void()>& step)
{
    // Sleeps 1 ms a try, so it gives up after at least 30 seconds, plus the time the steps take.
    for (int tries = 0; tries < 30000 && !condition(); ++tries) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

std::string makeZip(const std::vector<ZipEntry>& entries)
{
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // `zip_close` gives up the archive's hold on the source; this extra one keeps the finished
    // bytes readable afterwards.
    zip_source_keep(memory);
    zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
    for (const ZipEntry& entry : entries) {
        // The bytes are borrowed, not copied, and are read in `zip_close`, so the entries must
        // last until then.
        zip_source_t* bytes = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const auto index = static_cast<zip_uint64_t>(zip_file_add(archive, entry.name.c_str(), bytes, 0));
        // Unix file modes sit in the upper 16 bits of the attributes. This mode marks a symbolic
        // link, whose target is the entry's bytes.
        if (entry.isLink)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, zip_uint32_t{S_IFLNK | 0777} << 16);
    }
    zip_close(archive);

    zip_stat_t written;
    zip_source_stat(memory, &written);
    std::string result(written.size, '\0');
    zip_source_open(memory);
    zip_source_read(memory, result.data(), result.size());
    zip_source_close(memory);
    zip_source_free(memory);
    return result;
}

}  // namespace pellion
