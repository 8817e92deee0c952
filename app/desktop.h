#pragma once

#include <QUrl>

// What the Help commands ask of the platform: open a file with its default
// application, a mail link in the mail program, a web address in the browser.
// Tests install one that records the request instead.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual bool OpenUrl(const QUrl& url) = 0;
};

// The installed desktop; until one is installed, the platform's own.
Desktop& TheDesktop();
// Not owned; pass nullptr to go back to the platform's.
void InstallDesktop(Desktop* desktop);
