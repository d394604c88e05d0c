#include "ui/user_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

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
    QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, title, folder, filter, nullptr, QFileDialog::ReadOnly);
    }
    QString saveFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override {
        // The dialog asks before it accepts the name of a file that exists.
        return QFileDialog::getSaveFileName(parent, title, folder, filter);
    }
};

DialogPrompts dialogPrompts;
UserPrompts* installed = nullptr;
} // namespace

UserPrompts& prompts() {
    return installed ? *installed : dialogPrompts;
}

void setPrompts(UserPrompts* replacement) {
    installed = replacement;
}
