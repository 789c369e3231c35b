// The single-instance rule with real processes, each test under a name of its own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <csignal>
#include <memory>
#include <vector>

namespace {

// The test runner's pid and the test name together give each test its own key, so parallel runs
// never meet each other's copies.
QString uniqueKey(const char* test) {
    return QString("shlifariy-probe-%1-%2").arg(QCoreApplication::applicationPid()).arg(test);
}

// Starts the probe with the key and a hold time in milliseconds, and returns without waiting for
// it.
std::unique_ptr<QProcess> start(const QString& key, int holdMs) {
    auto p = std::make_unique<QProcess>();
    p->start(SHL_PROBE, {key, QString::number(holdMs)});
    return p;
}

// The probe's first output line, waited for up to ten seconds; it is empty if nothing arrives.
QString outcome(QProcess& p) {
    p.waitForReadyRead(10000);
    return QString::fromLatin1(p.readLine()).trimmed();
}

}  // namespace

TEST(InstanceGuard, SecondCopyIsRefusedWhileTheFirstRuns) {
    const QString key = uniqueKey("second");
    auto first = start(key, 5000);
    ASSERT_EQ(outcome(*first), "first");
    auto second = start(key, 0);
    EXPECT_EQ(outcome(*second), "running");
    // The refused copy exits by itself, but the holder would wait five seconds, so it is killed.
    second->waitForFinished();
    first->kill();
    first->waitForFinished();
}

TEST(InstanceGuard, KilledCopyDoesNotBlockTheNextStart) {
    const QString key = uniqueKey("killed");
    auto first = start(key, 60000);
    ASSERT_EQ(outcome(*first), "first");
    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    first->waitForFinished();
    // No waiting: the name must be free the moment the process is gone.
    auto next = start(key, 0);
    EXPECT_EQ(outcome(*next), "first");
    next->waitForFinished();
}

TEST(InstanceGuard, OfCopiesStartedTogetherExactlyOneWins) {
    const QString key = uniqueKey("together");
    std::vector<std::unique_ptr<QProcess>> copies;
    // All six start with one key before any answer is read, so they race for it.
    for (int i = 0; i < 6; ++i) copies.push_back(start(key, 3000));
    int firsts = 0, running = 0;
    for (auto& p : copies) {
        const QString o = outcome(*p);
        firsts += o == "first";
        running += o == "running";
    }
    EXPECT_EQ(firsts, 1);
    EXPECT_EQ(running, 5);
    // Every copy is killed, the winner included, so that no process outlives the test.
    for (auto& p : copies) {
        p->kill();
        p->waitForFinished();
    }
}

TEST(InstanceGuard, OtherNamesDoNotInterfere) {
    auto a = start(uniqueKey("a"), 3000);
    auto b = start(uniqueKey("b"), 0);
    EXPECT_EQ(outcome(*a), "first");
    EXPECT_EQ(outcome(*b), "first");
    b->waitForFinished();
    a->kill();
    a->waitForFinished();
}
