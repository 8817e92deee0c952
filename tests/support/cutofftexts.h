#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// The texts of a window's visible labels and buttons that do not fit inside them,
// in the window's own fonts: a window laid out at fixed places must show each text
// whole.
inline QStringList CutOffTexts(const QWidget& window)
{
    QStringList cut;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        if (metrics.horizontalAdvance(label->text()) > room.width() || metrics.height() > room.height())
            cut << label->text();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty())
            continue;
        const QFontMetrics metrics(button->font());
        if (button->sizeHint().width() > button->width() || metrics.height() > button->height())
            cut << button->text();
    }
    return cut;
}
