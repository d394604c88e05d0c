/*
 * Provides the program's message boxes and file dialogs through one UserPrompts implementation
 * built on QMessageBox and QFileDialog, each titled with the application name. prompts() returns
 * the replacement that setPrompts installed, or otherwise this static instance;
 * setPrompts(nullptr) switches back. The replacement is held only as a raw pointer, so it must
 * stay alive while it is installed.
 */
#include "ui/user_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace {
class DialogPrompts : public UserPrompts {
public:
    void message(QWidget* parent, const QString& text) override {
        QMessageBox::information(parent, QApplication::applicationName(), text);
    }
    bool askYesNo(QWidget* parent, const QString& text) override {
        return QMessageBox::question(parent, QApplication::applicationName(), text,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }
    bool askYesNoDefaultNo(QWidget* parent, const QString& text) override {
        return QMessageBox::question(parent, QApplication::applicationName(), text,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    }
    bool askOkCancel(QWidget* parent, const QString& text) override {
        return QMessageBox::question(parent, QApplication::applicationName(), text,
                                     QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    }
    QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override {
        // ReadOnly keeps the dialog from renaming or deleting files in its view.
        return QFileDialog::getOpenFileName(parent, title, folder, filter, nullptr, QFileDialog::ReadOnly);
    }
    QString saveFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override {
        QFileDialog dialog(parent, title, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave); // asks before it accepts an existing file's name
        // A name typed without an extension gets the one of the filter, so the file can be opened again.
        static const QRegularExpression firstPattern(QStringLiteral("\\*\\.(\\w+)"));
        // The first "*.ext" in the filter gives the suffix: "Data (*.dat *.bak)" yields "dat". A
        // filter without such a pattern yields an empty suffix, and no suffix is added.
        dialog.setDefaultSuffix(firstPattern.match(filter).captured(1));
        if (dialog.exec() != QDialog::Accepted)
            return {};
        // A cancelled dialog, or one with nothing selected, gives an empty string, which callers
        // read as cancelled.
        return dialog.selectedFiles().value(0);
    }
};

DialogPrompts dialogPrompts;
// Null means that no test replacement is in force.
UserPrompts* installed = nullptr;
} // namespace

UserPrompts& prompts() {
    return installed ? *installed : dialogPrompts;
}

void setPrompts(UserPrompts* replacement) {
    installed = replacement;
}
