#pragma once
// The About window: title, version, credit and contact, a ring of product pictures
// and a turning wheel in its centre. Stays above every other window while open.
#include "toolkit/window.h"

class QTimer;
namespace tk {
class Picture;
}

class Avtor : public tk::Window {
    Q_OBJECT
public:
    Avtor();
    void load() override;

    // One step of the animation (the timer's event).
    void step();
    // The contact's address and the URL that the mail hand-off opens.
    static QString address();
    static QUrl mailUrl();

    int frameIndex() const { return frame_; }
    int ringIndex() const { return ring_; }

private:
    void writeMail();

    tk::Picture* centre_ = nullptr;
    tk::Picture* ringPictures_[8] = {};
    tk::Picture* frames_[8] = {};
    QTimer* timer_ = nullptr;
    int frame_ = 0;
    int ring_ = 0;
};
