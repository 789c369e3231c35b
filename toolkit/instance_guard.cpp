/*
 * Claims a per-user name in the abstract local-socket namespace and reports whether this copy got
 * it. checkSingleInstance builds the guard from the key set by setInstanceKey, or programKey by
 * default, and keeps it in a static until the process ends or releaseInstance resets it.
 */
#include "instance_guard.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "toolkit/registry.h"
#include "toolkit/toolkit.h"

namespace tk {

// The name is bound in the abstract namespace of local sockets (a leading zero byte): it lives
// exactly as long as the socket, which the kernel closes with the process, however it ends.
InstanceGuard::InstanceGuard(const QString& key) {
    // The user id suffix keeps users apart: key "k" and uid 1000 give "k-1000".
    const QByteArray name = QString("%1-%2").arg(key).arg(static_cast<qulonglong>(::getuid())).toUtf8();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte of sun_path goes to the leading zero, so a name that fills it leaves the state
    // Unknown.
    if (static_cast<std::size_t>(name.size()) + 1 > sizeof(address.sun_path)) return;  // Unknown
    std::memcpy(address.sun_path + 1, name.constData(), static_cast<std::size_t>(name.size()));
    // The length covers only the zero byte and the name, with no terminator.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());

    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        state_ = State::First;
        return;
    }
    // Any other failure gives Unknown, which checkSingleInstance treats like First.
    state_ = errno == EADDRINUSE ? State::AlreadyRunning : State::Unknown;
    ::close(fd_);
    fd_ = -1;
}

InstanceGuard::~InstanceGuard() {
    if (fd_ >= 0) ::close(fd_);
}

QString programKey() { return QStringLiteral("ru.shlifariy.Shlifariy"); }

namespace {

QString& instanceKey() {
    static QString key = programKey();
    return key;
}

std::unique_ptr<InstanceGuard>& guard() {
    static std::unique_ptr<InstanceGuard> g;
    return g;
}

}  // namespace

void setInstanceKey(const QString& key) { instanceKey() = key; }

void releaseInstance() { guard().reset(); }

bool checkSingleInstance() {
    if (guard() && guard()->state() == InstanceGuard::State::First) return true;
    auto g = std::make_unique<InstanceGuard>(instanceKey());
    if (g->state() == InstanceGuard::State::AlreadyRunning) {
        msgBox("программа уже загружена!", "Извините, но ...");
        Registry::instance().end();
        return false;
    }
    // Kept so the socket stays bound after this call returns.
    guard() = std::move(g);
    return true;
}

}  // namespace tk
