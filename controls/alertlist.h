#pragma once

#include <QStringList>
#include <QTableWidget>

// The list of warnings under a window's loading values: one column headed
// "Alerts", one line per warning, read-only, and left by Tab like any other control.
class AlertList : public QTableWidget
{
public:
    AlertList(QWidget* parent, const QRect& geometry, int rowHeight);

    // Replaces the lines with these.
    void Show(const QStringList& alerts);
};
