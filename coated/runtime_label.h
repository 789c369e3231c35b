#pragma once
// A label for the texts the sandpaper windows build at run time. Their lines are joined by
// a line feed followed by a carriage return; the label keeps the text exactly as built
// (text() gives it back byte for byte) and shows each such pair as one line break.
#include <QLabel>

class RuntimeLabel : public QLabel {
    Q_OBJECT
public:
    explicit RuntimeLabel(QWidget* parent = nullptr, const QString& name = {});

    // The text as it is drawn: every line feed + carriage return becomes a single line break.
    static QString shown(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override;
};
