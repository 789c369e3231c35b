#include "runtime_label.h"

#include <QPainter>
#include <QStyle>

RuntimeLabel::RuntimeLabel(QWidget* parent, const QString& name) : QLabel(parent) { setObjectName(name); }

QString RuntimeLabel::shown(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    return lines;
}

void RuntimeLabel::paintEvent(QPaintEvent*) {
    // Drawn the way a plain-text label draws itself, from the text with its breaks settled.
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags = QStyle::visualAlignment(layoutDirection(), alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), shown(text()), foregroundRole());
}
