/*
 * Serves one request per connection over a Unix stream socket driven by the Qt event loop, and
 * sends that request from a second process. listen binds a non-blocking socket and watches it with
 * notifier_, whose activations run accept. accept gives each new connection its own notifier and
 * an entry in connections_. read gathers bytes until a newline, answers with reply_, closes the
 * connection through drop and only then hands the path to take_. ask is the blocking client side
 * and shares only addressOf with the server.
 */
#include "shell/HandOverServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The address of `path`; false when the path does not fit.
bool addressOf(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The name must leave at least one zeroed byte after it in sun_path, so an empty name is
    // refused and so is one exactly as long as the array; the memset above keeps that last byte
    // zero.
    if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return true;
}

// Waits for `events` on `descriptor` until `deadline`; false on time-out or error.
bool waitFor(int descriptor, short events, const QDeadlineTimer& deadline) {
    pollfd one{descriptor, events, 0};
    for (;;) {
        // remainingTime() is read again on each pass, so a retry after a signal waits only for
        // what is left; a deadline that never expires gives -1, which poll takes as waiting
        // without end.
        const int result = ::poll(&one, 1, static_cast<int>(deadline.remainingTime()));
        if (result > 0) {
            return true;
        }
        // Only an interrupted poll is retried; zero means the deadline passed.
        if (result == 0 || errno != EINTR) {
            return false;
        }
    }
}

} // namespace

HandOverServer::HandOverServer(QByteArray reply, std::function<void(const QString&)> take,
                               QObject* parent)
    : QObject(parent), reply_(std::move(reply)), take_(std::move(take)) {}

HandOverServer::~HandOverServer() {
    // Each notifier is deleted before its descriptor is closed, so no notifier outlives the
    // descriptor it watches.
    for (auto& [descriptor, connection] : connections_) {
        delete connection.notifier;
        ::close(descriptor);
    }
    if (listening_ >= 0) {
        delete notifier_;
        ::close(listening_);
    }
}

bool HandOverServer::listen(const QString& path) {
    sockaddr_un address;
    // A second call while listening is refused, so listening_ and notifier_ are never replaced.
    if (listening_ >= 0 || !addressOf(path, address)) {
        return false;
    }
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0) {
        return false;
    }
    // A socket left by an instance that was killed: the caller holds the lock.
    ::unlink(address.sun_path);
    // Made with no rights for others, before anyone can connect.
    const mode_t before = ::umask(0077);
    // The umask is restored right after bind whether bind succeeded or not, so the rest of the
    // process keeps its own file rights.
    const bool bound =
        ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(before);
    // A backlog of 8 pending connections. On any failure the descriptor is closed and listening_
    // stays -1, so listen may be tried again.
    if (!bound || ::listen(descriptor, 8) != 0) {
        ::close(descriptor);
        return false;
    }
    listening_ = descriptor;
    notifier_ = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &HandOverServer::accept);
    return true;
}

void HandOverServer::accept() {
    // Accepts until accept4 fails, which on this non-blocking socket includes having no connection
    // left, so one activation takes every queued connection.
    for (;;) {
        const int descriptor =
            ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor < 0) {
            return;
        }
        auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
        connections_[descriptor].notifier = notifier;
        connect(notifier, &QSocketNotifier::activated, this,
                [this, descriptor] { read(descriptor); });
    }
}

void HandOverServer::read(int descriptor) {
    Connection& connection = connections_[descriptor];
    char buffer[4096];
    // Drains everything readable now. EAGAIN ends the pass and keeps the connection; end of stream
    // or any other error drops it.
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got > 0) {
            connection.received.append(buffer, got);
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        drop(descriptor); // closed by the other side, or failed
        return;
    }
    // Without a newline yet, the bytes stay in received for the next activation: "a/b" followed
    // later by "c\n" gives the path "a/bc".
    const qsizetype end = connection.received.indexOf('\n');
    if (end < 0) {
        return;
    }
    // The path is copied out before drop, which erases the Connection that `connection` refers to.
    const QString file = QString::fromUtf8(connection.received.left(end));
    // The reply is a few bytes: the socket's buffer takes it whole.
    [[maybe_unused]] const ssize_t sent = ::write(descriptor, reply_.constData(), reply_.size());
    // The connection is answered and closed before take_ runs, so the asking side does not wait on
    // whatever take_ does.
    drop(descriptor);
    take_(file);
}

void HandOverServer::drop(int descriptor) {
    const auto found = connections_.find(descriptor);
    if (found == connections_.end()) {
        return;
    }
    // drop is reached from inside this notifier's own activated signal, so the notifier is
    // disabled at once and deleted only later from the event loop.
    found->second.notifier->setEnabled(false);
    found->second.notifier->deleteLater();
    connections_.erase(found);
    ::close(descriptor);
}

QByteArray HandOverServer::ask(const QString& path, const QByteArray& line, int waitMs) {
    sockaddr_un address;
    if (!addressOf(path, address)) {
        return {};
    }
    // A blocking socket: the sends below wait for room without a deadline, and only the reads go
    // through waitFor.
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        return {};
    }
    // One deadline covers all reads together, started before connecting.
    const QDeadlineTimer deadline(waitMs);
    QByteArray answer;
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        qsizetype written = 0;
        while (written < line.size()) {
            // MSG_NOSIGNAL keeps a peer that has gone from raising SIGPIPE. The failure ends the
            // loop with written short of the line, and then no read is tried.
            const ssize_t sent =
                ::send(descriptor, line.constData() + written,
                       static_cast<std::size_t>(line.size() - written), MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) {
                continue;
            }
            if (sent <= 0) {
                break;
            }
            written += sent;
        }
        while (written == line.size() && !answer.contains('\n') &&
               waitFor(descriptor, POLLIN, deadline)) {
            char buffer[256];
            const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            answer.append(buffer, got);
        }
    }
    ::close(descriptor);
    const qsizetype end = answer.indexOf('\n');
    // Only a complete line counts, newline included: "x\ny" gives "x\n", and bytes with no newline
    // give an empty result.
    return end < 0 ? QByteArray() : answer.left(end + 1);
}
