#pragma once
// Tells whether another copy of the program runs in this user's session.
// Held by a local socket bound to a name in the abstract namespace, which the kernel frees
// together with the process: a copy that was killed leaves nothing behind, and of several
// copies started at once exactly one gets the name.
#include <QString>

namespace tk {

class InstanceGuard {
public:
    enum class State { First, AlreadyRunning, Unknown };

    // `key` names the program; the user id is added, so other users' copies do not count.
    explicit InstanceGuard(const QString& key);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    // First: this copy holds the name. AlreadyRunning: another copy holds it.
    // Unknown: the check itself could not run; the program then starts normally.
    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unknown;
};

// The key of the real program.
QString programKey();

// The name under which this copy claims to be the running one. Tests choose their own.
void setInstanceKey(const QString& key);
// Lets go of the name (tests only; the program keeps it until it ends).
void releaseInstance();

// If another copy already runs: the notice, then End. Otherwise this copy holds the name
// from now until it ends. Returns false when the program is ending.
bool checkSingleInstance();

}  // namespace tk
