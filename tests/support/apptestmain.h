#pragma once

#include "app/app.h"
#include "app/mainwindowview.h"
#include "app/startup.h"
#include "model/documentview.h"

#include <QTest>

// Runs a GUI test class under the program's own application object, with its menu
// handlers bound and the document commands reaching the main window, as at start-up.
#define QUORVEL_APP_TEST_MAIN(TestClass)                \
    int main(int argc, char** argv)                     \
    {                                                   \
        class App app(argc, argv);                      \
        ApplicationAddMenuHandlers(app);                \
        MainWindowView view;                            \
        InstallDocumentView(&view);                     \
        TestClass test;                                 \
        const int failed = QTest::qExec(&test, argc, argv); \
        InstallDocumentView(nullptr);                   \
        return failed;                                  \
    }
