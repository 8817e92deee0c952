#pragma once

#include "model/dialogs.h"

// The real message boxes and file dialogs, over the active window.
class QtDialogs final : public Dialogs {
public:
    Answer Ask(const QString& text, Buttons buttons, Icon icon) override;
    QString ChooseOpenFile(const QStringList& nameFilters) override;
    QString ChooseSaveFile(const QStringList& nameFilters, const QString& suggestedName) override;
};
