#pragma once

#include <QList>
#include <QObject>
#include <QTimer>
#include <memory>

class MainWindow;
class SystemModel;

// "Zentrale prüfen": reads the unit's switching times and system data into a model of its own, never
// into the current data, and once both have come with good checksums shows the compare window with the
// current data against the unit. The read is a transfer like any other: refused while another one
// runs, with the port test and the login rule of "Systemdaten lesen", its progress on the main
// window's bar.
class UnitCheck : public QObject {
    Q_OBJECT
public:
    explicit UnitCheck(MainWindow& window);

    void start();

private:
    void onResponse(int code, bool good);
    void onAcknowledgement(int status);
    void onPortOpenChanged(bool open);
    void followGuard();
    // Ends the check without a comparison; message, if any, tells the user why.
    void giveUp(const QString& message);
    void compare();

    MainWindow& window_;
    std::shared_ptr<SystemModel> unit_;
    QList<int> answered_;
    bool running_ = false;
    bool levelThree_ = false;
    QTimer guardPoll_;
};
