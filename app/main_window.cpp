/*
 * Builds the main window: the port selector and open/close button, the current-file label, the
 * progress bar, the login state, the brand pictures, and hidden fields whose text the status bar
 * mirrors. It owns the ComPort, a Timeline, the ProtocolSession built over model, port and
 * timeline, and a SafetyNet. Menu actions come from the menu tree and are kept by objectName. The
 * editor openers from the registry and the file, transfer, comparison, report and backups commands
 * all attach to those actions through onAction. The port's signals drive the open button caption
 * and the login action.
 */
#include "app/main_window.h"

#include "app/about_dialog.h"
#include "app/backups/backups_command.h"
#include "app/compare/comparison_commands.h"
#include "app/editor_registry.h"
#include "app/file_commands.h"
#include "app/menu_tree.h"
#include "app/report_command.h"
#include "app/safety_net.h"
#include "app/transfer_commands.h"
#include "core/files/program_path.h"
#include "core/protocol/qt_timeline.h"
#include "ui/password_box.h"
#include "ui/popup_combo_box.h"
#include "ui/user_prompts.h"
#include "ui/window_menu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

namespace {
const QString kOpenCaption = QStringLiteral("Schnittstelle öffnen");
const QString kCloseCaption = QStringLiteral("Schnittstelle schließen");

QLineEdit* hiddenField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setVisible(false);
    return field;
}

QLabel* brandPicture(QWidget* parent, const char* name, const QString& text, const char* style) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(90);
    label->setStyleSheet(QString::fromLatin1(style));
    return label;
}
} // namespace

// Delegates to the other constructor with a QtTimeline; that constructor accepts any Timeline.
MainWindow::MainWindow(std::unique_ptr<ComPort> port, QWidget* parent)
    : MainWindow(std::move(port), std::make_unique<QtTimeline>(), parent) {}

MainWindow::MainWindow(std::unique_ptr<ComPort> port, std::unique_ptr<Timeline> timeline, QWidget* parent)
    : QMainWindow(parent)
    , port_(std::move(port))
    , timeline_(std::move(timeline))
    , session_(std::make_unique<ProtocolSession>(model_, *port_, *timeline_)) {
    setObjectName(QStringLiteral("Sonvero_Manager"));
    port_->setParent(this);
    // Created in the body, not the initializer list, because it is handed the window itself.
    safetyNet_ = std::make_unique<SafetyNet>(*this);
    // Order matters: startup uses progress_ and comPort_ from buildCentralArea, buildStatusBar
    // connects to meldung_ and serAktiv_ made there, and startup and wireActions look up actions
    // that buildMenus creates.
    buildCentralArea();
    buildMenus();
    buildStatusBar();
    startup();
    wireActions();
    // Every menu title stays visible; the window never folds them into an overflow button.
    setMinimumWidth(menuBar()->sizeHint().width() + 24);

    connect(port_.get(), &ComPort::openChanged, this, &MainWindow::onPortOpenChanged);
    connect(port_.get(), &ComPort::connectionLost, this, &MainWindow::onConnectionLost);
}

MainWindow::~MainWindow() = default;

void MainWindow::startup() {
    // The model's constructor has built the block table, the startup defaults and the label defaults.
    QApplication::setApplicationName(model_.produktname);
    // "[*]" shows the changed-data marker: "Sonvero*" while the data is neither saved nor written.
    setWindowTitle(model_.produktname + QStringLiteral("[*]"));
    model_.programmpfad = findProgramPath();

    // All four start disabled; in this file, system_login is enabled again only by
    // onPortOpenChanged once the port opens.
    for (const char* name : {"system_logout", "daten_holen", "daten_senden", "system_login"})
        action(QString::fromLatin1(name))->setEnabled(false);
    progress_->setValue(0);
    // Paints the login field red, the not-logged-in state.
    showLoginState(false);

    // A port given on the command line is shown preselected.
    if (!port_->directory().device(port_->number()).isEmpty()) {
        comPort_->addItem(port_->directory().displayText(port_->number()));
        model_.com_port_text = comPort_->currentText();
    }
}

void MainWindow::buildCentralArea() {
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);

    auto* portFrame = new QGroupBox(QStringLiteral("Com Port"), central);
    auto* portRow = new QHBoxLayout(portFrame);
    portRow->addWidget(new QLabel(QStringLiteral("Port:"), portFrame));
    comPort_ = new PopupComboBox(portFrame);
    comPort_->setObjectName(QStringLiteral("ComPort"));
    comPort_->setToolTip(QStringLiteral("COM-Port"));
    comPort_->setMinimumContentsLength(18);
    comPort_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    portRow->addWidget(comPort_, 1);
    grid->addWidget(portFrame, 0, 0);

    openButton_ = new QPushButton(kOpenCaption, central);
    openButton_->setObjectName(QStringLiteral("schnittstelle_oeffnen"));
    grid->addWidget(openButton_, 0, 1, Qt::AlignBottom);

    auto* fileFrame = new QGroupBox(QStringLiteral("aktuelle Datei"), central);
    auto* fileRow = new QHBoxLayout(fileFrame);
    currentFile_ = new QLabel(fileFrame);
    currentFile_->setObjectName(QStringLiteral("Label1"));
    currentFile_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    currentFile_->setMinimumWidth(360);
    fileRow->addWidget(currentFile_);
    grid->addWidget(fileFrame, 1, 0, 1, 2);

    progress_ = new QProgressBar(central);
    progress_->setObjectName(QStringLiteral("fortschritt"));
    progress_->setTextVisible(false);
    grid->addWidget(progress_, 2, 0, 1, 2);

    auto* loginRow = new QHBoxLayout;
    auto* loginCaption = new QLabel(QStringLiteral("Anmeldestatus"), central);
    loginCaption->setObjectName(QStringLiteral("lbl_anstatus"));
    loginRow->addWidget(loginCaption);
    loginText_ = new QLineEdit(central);
    loginText_->setObjectName(QStringLiteral("anmeldetext"));
    loginText_->setReadOnly(true);
    loginText_->setFocusPolicy(Qt::NoFocus);
    loginText_->setMaximumWidth(120);
    loginRow->addWidget(loginText_);
    loginRow->addStretch();
    auto* version = new QLabel(QStringLiteral("Version: ") + QString::fromLatin1(kVersion), central);
    version->setObjectName(QStringLiteral("lb_version"));
    loginRow->addWidget(version);
    grid->addLayout(loginRow, 3, 0, 1, 2);

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(brandPicture(central, "produktbild", model_.produktname,
                                     "font: bold 28pt; color: white; background: qlineargradient(x1:0, y1:0, "
                                     "x2:1, y2:1, stop:0 #1f4e79, stop:1 #5b9bd5); border-radius: 6px;"),
                        2);
    pictures->addWidget(brandPicture(central, "logo", model_.herstellername,
                                     "font: bold 18pt; color: #1f4e79; border: 2px solid #1f4e79; "
                                     "border-radius: 6px;"),
                        1);
    grid->addLayout(pictures, 4, 0, 1, 2);

    // meldung and ser_aktiv are invisible line edits kept under their objectNames; the status bar
    // labels follow their text through textChanged, which is how setMeldung and setSerAktiv become
    // visible.
    meldung_ = hiddenField(central, "meldung");
    serAktiv_ = hiddenField(central, "ser_aktiv");
    code_ = hiddenField(central, "Code");
    // Capped at six characters, the same length the login dialog enforces.
    code_->setMaxLength(6);
    makePasswordBox(*code_);
    QLineEdit* settings = hiddenField(central, "Com_setting");
    settings->setText(QString::fromLatin1(ComPort::kSettings));

    setCentralWidget(central);

    // The list is rebuilt each time the popup is about to open, and a choice is passed to
    // choosePort.
    connect(comPort_, &PopupComboBox::aboutToShowPopup, this, &MainWindow::fillPortList);
    connect(comPort_, qOverload<int>(&QComboBox::activated), this, &MainWindow::choosePort);
    connect(openButton_, &QPushButton::clicked, this, &MainWindow::toggleOpen);
}

void MainWindow::buildMenus() {
    for (const MenuSpec& spec : mainMenuTree()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(spec.caption));
        // "Datei" keeps its separators where a group of items may stand between them.
        menu->setSeparatorsCollapsible(false);
        for (const MenuItemSpec& item : spec.items) {
            // A MenuItemSpec with a null name stands for a separator.
            if (!item.name) {
                menu->addSeparator();
                continue;
            }
            QAction* entry =
                addNamedEntry(*menu, QString::fromLatin1(item.name), QString::fromUtf8(item.caption));
            // Stored under its objectName, the key that onAction later passes to action().
            actions_.insert(entry->objectName(), entry);
        }
    }
}

void MainWindow::buildStatusBar() {
    statusMeldung_ = new QLabel(this);
    statusMeldung_->setObjectName(QStringLiteral("status_meldung"));
    statusSerAktiv_ = new QLabel(this);
    statusSerAktiv_->setObjectName(QStringLiteral("status_ser_aktiv"));
    statusBar()->addWidget(statusMeldung_, 1);
    statusBar()->addPermanentWidget(statusSerAktiv_);
    connect(meldung_, &QLineEdit::textChanged, statusMeldung_, &QLabel::setText);
    connect(serAktiv_, &QLineEdit::textChanged, statusSerAktiv_, &QLabel::setText);
}

void MainWindow::onAction(const char* actionName, std::function<void()> handler) {
    QAction* entry = action(QString::fromLatin1(actionName));
    // The name must exist in the menu tree; connections add up, so several handlers can run for
    // one action in the order they were installed.
    Q_ASSERT(entry);
    connect(entry, &QAction::triggered, this, std::move(handler));
}

void MainWindow::wireActions() {
    for (const EditorEntry& entry : editorEntries()) {
        const EditorOpener open = entry.open;
        // After the modal window returns, the safety net is told the data may have changed whether
        // or not the user changed anything.
        onAction(entry.actionName, [this, open] {
            // session_ is built in the initializer list, so the pointer passed here is never null
            // and the measure window's null check does not stop it when opened from the menu.
            EditorContext context{this, model_, session_.get()};
            open(context);
            safetyNet_->dataMayHaveChanged();
        });
    }
    onAction("anwendung_beenden", [this] { close(); });
    onAction("prg_info", [this] { showAbout(); });

    installFileCommands(*this);
    installTransferCommands(*this);
    installComparisonCommands(*this);
    installReportCommand(*this);
    installBackupsCommand(*this);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The safety net acts before the base class handles the close event.
    safetyNet_->windowClosing();
    QMainWindow::closeEvent(event);
}

void MainWindow::setMeldung(const QString& text) {
    meldung_->setText(text);
}

void MainWindow::setSerAktiv(const QString& text) {
    serAktiv_->setText(text);
}

QString MainWindow::currentFile() const {
    return currentFile_->text();
}

void MainWindow::setCurrentFile(const QString& path) {
    currentFile_->setText(path);
}

void MainWindow::showLoginState(bool loggedIn) {
    loginText_->setStyleSheet(loggedIn ? QStringLiteral("background-color: #00c000;")
                                       : QStringLiteral("background-color: #ff0000;"));
}

// Runs just before the popup opens. An open port shows only its own entry; otherwise the list is
// rebuilt from the ports that probe() finds usable among model_.com_ports.
void MainWindow::fillPortList() {
    const int chosen = port_->number();
    const bool wasOpen = port_->isOpen();
    comPort_->clear();
    if (wasOpen) {
        // An open port cannot change its number; offer just the one in use.
        comPort_->addItem(port_->directory().displayText(chosen));
        return;
    }
    const QList<int> usable = port_->probe(model_.com_ports);
    for (int n : usable)
        comPort_->addItem(port_->directory().displayText(n));
    if (usable.isEmpty()) {
        // With no usable port the list stays empty and the port's chosen number is left untouched.
        prompts().message(this, port_->withOpenFailure(QStringLiteral("keine Schnittstellen verfügbar")));
        return;
    }
    // Keep the number that the list shows, so that opening the port uses what the user sees.
    const int shown = usable.contains(chosen) ? usable.indexOf(chosen) : 0;
    comPort_->setCurrentIndex(shown);
    choosePort(shown);
}

void MainWindow::choosePort(int index) {
    const QString text = comPort_->itemText(index);
    // The displayed text is parsed back to a number; com_port_text changes only if setNumber
    // accepts it, so a refused number leaves the model's text as it was.
    if (port_->setNumber(PortDirectory::numberFromText(text)))
        model_.com_port_text = text;
}

void MainWindow::toggleOpen() {
    if (!port_->isOpen()) {
        // A port that will not open leaves everything as it was; only a reason the user can act on
        // (missing rights, another program on the port) is worth a message.
        if (!port_->open() && !port_->openFailureText().isEmpty())
            prompts().message(this, port_->withOpenFailure(QStringLiteral("Schnittstelle prüfen!")));
        return;
    }
    // Closing cuts what is still on the line and ends a write-all half done: only the user's "Ja" does.
    if (session_->guard().busy() &&
        !prompts().askYesNo(this,
                            QStringLiteral("Eine Übertragung läuft noch. Abbrechen und die Schnittstelle "
                                           "schließen?")))
        return;
    port_->close();
}

void MainWindow::onPortOpenChanged(bool open) {
    openButton_->setText(open ? kCloseCaption : kOpenCaption);
    // Login is possible only while the port is open, and closing the port disables it again.
    action(QStringLiteral("system_login"))->setEnabled(open);
    // A port opened under a number the list does not show is added and selected, so the combo box
    // names the open port.
    if (open && comPort_->findText(port_->directory().displayText(port_->number())) < 0) {
        comPort_->addItem(port_->directory().displayText(port_->number()));
        comPort_->setCurrentIndex(comPort_->count() - 1);
    }
}

void MainWindow::onConnectionLost() {
    prompts().message(this, QStringLiteral("Schnittstelle prüfen!"));
}

void MainWindow::showAbout() {
    AboutDialog about(model_.herstellername, QString::fromLatin1(kVersion), this);
    about.exec();
}
