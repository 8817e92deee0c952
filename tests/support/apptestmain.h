#pragma once

#include "app/app.h"
#include "app/startup.h"

#include <QTest>

// Runs a GUI test class under the program's own application object, with its menu
// handlers bound, the document commands reaching the main window and the tool
// windows standing beside it, as at start-up.
#define QUORVEL_APP_TEST_MAIN(TestClass)                \
    int main(int argc, char** argv)                     \
    {                                                   \
        class App app(argc, argv);                      \
        ApplicationAddMenuHandlers(app);                \
        const WindowSeams seams;                        \
        TestClass test;                                 \
        const int failed = QTest::qExec(&test, argc, argv); \
        return failed;                                  \
    }
