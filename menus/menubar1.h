#pragma once

#include <QMenuBar>

class QAction;

// The program's menu bar. Qt gives each window a menu bar of its own, so every
// window that shows one builds a MenuBar1 over the application's shared actions.
class MenuBar1 : public QMenuBar {
    Q_OBJECT

public:
    explicit MenuBar1(QWidget* parent);

private:
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void BuildMenu(int index);
};

// The items that the application's enabling handler enables.
QAction* FileSave();
QAction* FileSaveAs();
QAction* FilePrint();
QAction* FileExport();
