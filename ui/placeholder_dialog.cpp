/*
 * Shows a modal dialog with the given name and title and a single OK button, saying that the
 * window is not yet available, and returns once the user closes it.
 */
#include "ui/placeholder_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

void showPlaceholderDialog(QWidget* parent, const QString& objectName, const QString& caption) {
    QDialog dialog(parent);
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("„%1“ ist noch nicht verfügbar.").arg(caption), &dialog));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.exec();
}
