#pragma once

#include <QDialog>

// `frmAbout`, the "Info" box of the "Hilfe" menu.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(const QString& herstellername, const QString& version, QWidget* parent = nullptr);

private:
    void startSystemInfo();
};

// The system-information tool of this desktop, or an empty text when none is installed.
QString findSystemInfoTool();
