/*
 * Builds the about box: the application name in an enlarged bold label, the given version, a fixed
 * description and the manufacturer text, with an OK button and a button that starts a desktop
 * system-information tool. findSystemInfoTool walks a fixed list of executable names and returns
 * the full path of the first one found on the search path, or an empty text. startSystemInfo runs
 * that tool detached and shows a message when no tool was found or it failed to start.
 */
#include "app/about_dialog.h"

#include "ui/user_prompts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

QString findSystemInfoTool() {
    // The list order is the preference: the loop returns at the first hit, so hardinfo2 wins over
    // kinfocenter when both are installed.
    for (const char* candidate : {"hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(candidate));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

AboutDialog::AboutDialog(const QString& herstellername, const QString& version, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    const QString title = QApplication::applicationName();
    setWindowTitle(QStringLiteral("Info zu ") + title);

    auto* layout = new QVBoxLayout(this);
    auto addLine = [&](const char* name, const QString& text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        layout->addWidget(label);
        return label;
    };
    QLabel* titleLine = addLine("lblTitle", title);
    QFont titleFont = titleLine->font();
    // Scales the label's own font size by 1.6, so a 10 pt default becomes 16 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    titleLine->setFont(titleFont);
    addLine("lblVersion", QStringLiteral("Version ") + version);
    addLine("lblDescription", QStringLiteral("Anlagenkonfiguration, Systempflege"));
    layout->addSpacing(12);
    addLine("lblDisclaimer", herstellername);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is the one Enter presses.
    ok->setDefault(true);
    auto* sysInfo = new QPushButton(QStringLiteral("&Systeminfo..."), this);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    buttons->addWidget(ok);
    buttons->addWidget(sysInfo);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(sysInfo, &QPushButton::clicked, this, &AboutDialog::startSystemInfo);
}

void AboutDialog::startSystemInfo() {
    const QString tool = findSystemInfoTool();
    // startDetached is only tried when a path was found; the tool then runs as its own process,
    // independent of the dialog.
    if (tool.isEmpty() || !QProcess::startDetached(tool, {}))
        prompts().message(this, QStringLiteral("Systeminformationen sind momentan nicht verfügbar"));
}
