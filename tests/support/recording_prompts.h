/*
 * Installs itself as the program's prompts for as long as it lives and clears them again when it
 * goes. It answers every question from answerYes and every file dialog from nextFileName, and it
 * records each text and dialog it is shown so that a test can check them afterwards.
 */
#pragma once

#include "ui/user_prompts.h"

#include <QStringList>

// Answers message boxes and file dialogs from a script and records what was asked.
class RecordingPrompts : public UserPrompts {
public:
    RecordingPrompts() { setPrompts(this); }
    ~RecordingPrompts() override { setPrompts(nullptr); }

    void message(QWidget*, const QString& text) override { messages << text; }
    bool askYesNo(QWidget*, const QString& text) override {
        questions << text;
        return answerYes;
    }
    bool askOkCancel(QWidget*, const QString& text) override {
        questions << text;
        return answerYes;
    }
    QString openFileName(QWidget*, const QString& title, const QString& folder,
                         const QString& filter) override {
        dialogs << QStringList{title, folder, filter};
        return nextFileName;
    }
    QString saveFileName(QWidget*, const QString& title, const QString& folder,
                         const QString& filter) override {
        dialogs << QStringList{title, folder, filter};
        return nextFileName;
    }

    QStringList messages;
    QStringList questions;
    // Each dialog is recorded as its title, folder and filter, in the order the dialogs were
    // opened.
    QList<QStringList> dialogs;
    bool answerYes = true; // also OK to an OK/Cancel question
    // Open and save dialogs both return this name, and they keep returning it until the test
    // changes it.
    QString nextFileName;
};
