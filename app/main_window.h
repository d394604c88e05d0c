#pragma once

#include "core/model/system_model.h"
#include "core/protocol/com_port.h"
#include "core/protocol/protocol_session.h"
#include "core/protocol/timeline.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class SafetyNet;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class PopupComboBox;

// `Sonvero_Manager`: the program's only top-level window. It owns the model and the port; every
// editor opens modally from one of its menus.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* kVersion = SONVERO_VERSION;

    explicit MainWindow(std::unique_ptr<ComPort> port, QWidget* parent = nullptr);
    // With the timeline that drives the protocol's timers (tests pass one they move by hand).
    MainWindow(std::unique_ptr<ComPort> port, std::unique_ptr<Timeline> timeline, QWidget* parent = nullptr);
    ~MainWindow() override;

    SystemModel& model() { return model_; }
    ComPort& port() { return *port_; }
    // Login, logout and every transfer to and from the central unit.
    ProtocolSession& session() { return *session_; }
    QAction* action(const QString& name) const { return actions_.value(name); }

    // Runs handler whenever the menu item is chosen.
    void onAction(const char* actionName, std::function<void()> handler);

    void setMeldung(const QString& text);
    void setSerAktiv(const QString& text);
    // anmeldetext green while logged in, red otherwise.
    void showLoginState(bool loggedIn);
    QProgressBar& progressBar() { return *progress_; }
    // `Label1` under "aktuelle Datei": the file that "Speichern" writes.
    QString currentFile() const;
    void setCurrentFile(const QString& path);
    // `Code`: the last login code, masked and never shown.
    QLineEdit& codeField() { return *code_; }
    // The changed-data marker, the recovery copy and the backups.
    SafetyNet& safetyNet() { return *safetyNet_; }
    // "Vergleichen" in the window "Sicherungen": compares the backup at a path with the current data.
    // While unset the button is disabled.
    void setBackupComparison(std::function<void(const QString& path)> compare) {
        backupComparison_ = std::move(compare);
    }
    const std::function<void(const QString& path)>& backupComparison() const { return backupComparison_; }

protected:
    // "Beenden" and the window's close button end the program at once, without asking; the recovery
    // copy is brought up to date first.
    void closeEvent(QCloseEvent* event) override;

private:
    void startup();
    void buildCentralArea();
    void buildMenus();
    void buildStatusBar();
    void wireActions();

    void fillPortList();
    void choosePort(int index);
    void toggleOpen();
    void onPortOpenChanged(bool open);
    void onConnectionLost();
    void showAbout();

    SystemModel model_;
    std::unique_ptr<ComPort> port_;
    std::unique_ptr<Timeline> timeline_;
    std::unique_ptr<ProtocolSession> session_;
    std::unique_ptr<SafetyNet> safetyNet_;
    std::function<void(const QString& path)> backupComparison_;
    QHash<QString, QAction*> actions_;

    PopupComboBox* comPort_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QLabel* currentFile_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLineEdit* loginText_ = nullptr;
    QLineEdit* meldung_ = nullptr;
    QLineEdit* serAktiv_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLabel* statusMeldung_ = nullptr;
    QLabel* statusSerAktiv_ = nullptr;
};
