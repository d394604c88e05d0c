#pragma once

#include <QString>

class QWidget;

// Every message box and file dialog of the program goes through here, so that widget tests can
// answer them without a nested event loop.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    virtual void message(QWidget* parent, const QString& text) = 0;
    virtual bool askYesNo(QWidget* parent, const QString& text) = 0;
    // A question whose safe answer is "Nein": it is the default button, so Return answers it.
    virtual bool askYesNoDefaultNo(QWidget* parent, const QString& text) { return askYesNo(parent, text); }
    // A question with the buttons OK and Cancel; true for OK.
    virtual bool askOkCancel(QWidget* parent, const QString& text) = 0;
    // An empty result means the dialog was cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) = 0;
};

// The prompts in force; the real dialogs unless a test installed its own.
UserPrompts& prompts();
// Installs replacement prompts (not owned); nullptr restores the real dialogs.
void setPrompts(UserPrompts* replacement);
