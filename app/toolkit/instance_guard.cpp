/*
 * Claims a per-user local server name so that a second copy of the program finds it taken; the
 * claim lasts while the guard and its server live.
 */
#include "instance_guard.h"

#include <QLocalServer>
#include <unistd.h>

namespace tk {

InstanceGuard::InstanceGuard(const QString& key) : server_(std::make_unique<QLocalServer>()) {
    server_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    // The key plus the user id, e.g. "key-1000", so different users never collide.
    const QString name = QString("%1-%2").arg(key).arg(static_cast<qulonglong>(::getuid()));
    if (server_->listen(name)) {
        state_ = State::First;
    } else if (server_->serverError() == QAbstractSocket::AddressInUseError) {
        state_ = State::AlreadyRunning;
        server_.reset();
    } else {
        // Any other failure leaves the state Unknown and drops the server.
        state_ = State::Unknown;
        server_.reset();
    }
}

InstanceGuard::~InstanceGuard() = default;

QString programKey() { return QStringLiteral("ru.shlifariy.Shlifariy"); }

}  // namespace tk
