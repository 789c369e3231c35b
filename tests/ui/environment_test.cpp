// The program started as a real process in environments a desktop may give it: it starts,
// shows the main window and ends cleanly, whatever the session lacks.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace {

constexpr int kTimeoutMs = 60000;

QString uniqueKey(const QString& test) {
    return QString("shlifariy-env-%1-%2").arg(QCoreApplication::applicationPid()).arg(test);
}

struct Outcome {
    QStringList out;
    QString err;
    int code = -1;
    bool normalExit = false;
};

std::unique_ptr<QProcess> start(const QProcessEnvironment& env, const QString& key, const QString& what = {}) {
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(env);
    p->start(SHL_ENV_PROBE, what.isEmpty() ? QStringList{key} : QStringList{key, what});
    return p;
}

Outcome finish(QProcess& p) {
    Outcome r;
    p.closeWriteChannel();
    p.waitForFinished(kTimeoutMs);
    r.out = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    r.err = QString::fromUtf8(p.readAllStandardError());
    r.normalExit = p.exitStatus() == QProcess::NormalExit;
    r.code = p.exitCode();
    return r;
}

Outcome runProbe(const QProcessEnvironment& env, const QString& test, const QString& what = {}) {
    return finish(*start(env, uniqueKey(test), what));
}

// The error output less what the toolkit itself says of the session: that it chose a runtime
// directory in place of a missing one, and what the headless platform cannot do with windows.
QStringList complaints(const QString& err) {
    QStringList lines = err.split('\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& l) {
        return l.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set") || l == "This plugin does not support raise()" ||
               l == "This plugin does not support propagateSizeHints()";
    });
    return lines;
}

// Started, showed the main window, ended by End with code 0, complained of nothing.
void expectClean(const Outcome& r) {
    EXPECT_TRUE(r.normalExit);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.contains("shown Swod")) << r.out.join('\n').toStdString();
    EXPECT_EQ(r.out.value(r.out.size() - 1), "ended");
    EXPECT_EQ(complaints(r.err), QStringList{}) << r.err.toStdString();
}

QProcessEnvironment base() { return QProcessEnvironment::systemEnvironment(); }

}  // namespace

TEST(Environment, StartsWithoutARuntimeDirectory) {
    auto env = base();
    env.remove("XDG_RUNTIME_DIR");
    expectClean(runProbe(env, "runtime"));
}

TEST(Environment, StartsWithAHomeItCannotWriteTo) {
    // A home below an ordinary file cannot be created or written, not even by root.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QFile file(scratch.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    auto env = base();
    env.insert("HOME", file.fileName() + "/home");
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) env.remove(v);
    expectClean(runProbe(env, "home"));
}

TEST(Environment, CalculatesAlikeInEveryLocale) {
    // The C locale, a locale writing numbers with a decimal point, and one with a comma: the
    // calculator reads both separators and answers the same.
    for (const char* locale : {"C", "en_US.UTF-8", "de_DE.UTF-8", "ru_RU.UTF-8"}) {
        SCOPED_TRACE(locale);
        auto env = base();
        env.insert("LC_ALL", locale);
        env.insert("LANG", locale);
        const Outcome r = runProbe(env, QString("locale-%1").arg(locale), "speed");
        expectClean(r);
        EXPECT_TRUE(r.out.contains("speed: 1695 1695")) << r.out.join('\n').toStdString();
    }
}

TEST(Environment, MailLinkStaysSilentWithoutAHandler) {
    // No launcher on the path and no desktop that names one: the click does nothing visible.
    QTemporaryDir emptyPath;
    ASSERT_TRUE(emptyPath.isValid());
    auto env = base();
    env.insert("PATH", emptyPath.path());
    for (const char* v : {"BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                          "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "DBUS_SESSION_BUS_ADDRESS"})
        env.remove(v);
    const Outcome r = runProbe(env, "mail", "mail");
    expectClean(r);
    EXPECT_TRUE(r.out.contains("mail clicked; windows: Avtor Swod")) << r.out.join('\n').toStdString();
}

TEST(Environment, EveryLabelFitsAtWholeAndFractionalScales) {
    for (const char* scale : {"1", "1.5", "2"}) {
        SCOPED_TRACE(scale);
        auto env = base();
        env.insert("QT_SCALE_FACTOR", scale);
        const Outcome r = runProbe(env, QString("scale-%1").arg(scale), "labels");
        expectClean(r);
        const QStringList clipped = r.out.filter("clipped: ");
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join('\n').toStdString();
        EXPECT_FALSE(r.out.filter("labels checked: ").isEmpty());
        EXPECT_TRUE(r.out.filter("not shown: ").isEmpty()) << r.out.join('\n').toStdString();
    }
}

TEST(Environment, OfTwentyCopiesStartedAtOnceOneShowsTheMainWindow) {
    const QString key = uniqueKey("twenty");
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < 20; ++i) copies.push_back(start(base(), key, "hold"));
    // Each copy's first line tells whether it became the running one or showed the notice.
    int shown = 0, refused = 0;
    QProcess* running = nullptr;
    for (auto& p : copies) {
        while (!p->canReadLine() && p->waitForReadyRead(kTimeoutMs)) {
        }
        const QString first = QString::fromUtf8(p->readLine()).trimmed();
        if (first == "shown Swod") {
            ++shown;
            running = p.get();
        } else if (first == "notice: программа уже загружена!; windows: MsgBox") {
            ++refused;
            const Outcome r = finish(*p);
            EXPECT_EQ(r.code, 0);
            EXPECT_EQ(r.out, QStringList{"ended"});
            EXPECT_EQ(complaints(r.err), QStringList{});
        } else {
            ADD_FAILURE() << "unexpected: " << first.toStdString();
        }
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(refused, 19);
    for (auto& p : copies) {
        if (p.get() != running) continue;
        const Outcome r = finish(*p);  // closing its input ends the running copy
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out, QStringList{"ended"});
        EXPECT_EQ(complaints(r.err), QStringList{});
    }
}
