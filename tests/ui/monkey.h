#pragma once
// Seeded random use of every window, the way a hurried user goes through the program: list
// choices by mouse and arrow keys, typed Latin and Cyrillic letters, digits, separators,
// Backspace, Delete, Return, Tab, Home and End, pastes, the wheel and drags on scroll bars,
// button clicks, closing and reopening windows, raising one already open.
//
// Controls are visited in a stable order (window name, then objectName and place among its
// namesakes), so a seed repeats a run exactly. After every event the monkey checks that no Qt
// warning was printed and that every open window fits on its screen; after a window was closed
// and opened again, that it shows exactly what its first build showed.
#include <QString>
#include <QStringList>
#include <deque>
#include <map>
#include <random>
#include <string>

class QWidget;

namespace tk {
class Window;
}

namespace ui {

class Monkey {
public:
    explicit Monkey(unsigned seed);
    ~Monkey();

    // Runs `events` events; false when a check failed (see report()).
    bool run(int events);

    // The seed, what failed and the last events before it.
    std::string report() const;
    int eventsRun() const { return done_; }
    // Windows seen open during the run.
    QStringList windowsSeen() const;

    // What a user sees of a window: every named control's kind, texts, selection, visibility
    // and place, one line each.
    static std::map<QString, QString> snapshot(QWidget* window);

private:
    void step();
    void act(QWidget* control, tk::Window* window);
    void windowAction(tk::Window* window);
    void check();
    void note(const QString& what);
    void fail(const QString& why);
    void adoptNewWindows();
    int pick(int n);

    unsigned seed_;
    std::mt19937 rng_;
    int done_ = 0;
    std::string failure_;
    std::deque<QString> log_;
    std::map<QString, std::map<QString, QString>> firstBuild_;
};

// Qt warnings printed since the last call (platform notes of the headless display aside).
QStringList takeWarnings();
void watchWarnings();

}  // namespace ui
