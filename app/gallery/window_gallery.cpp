#include "app/gallery/window_gallery.h"

#include "app/about_dialog.h"
#include "app/compare/comparison.h"
#include "app/editor_registry.h"
#include "app/gallery/gallery_states.h"
#include "app/login_dialog.h"
#include "app/main_window.h"
#include "app/safety_net.h"
#include "core/demo/demo_installation.h"
#include "core/model/image_layout.h"
#include "core/safety/backups.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {
// Lets a freshly shown or changed window lay itself out before it is drawn.
void settle(QWidget& window) {
    window.adjustSize();
    QApplication::processEvents();
}
} // namespace

WindowGallery::WindowGallery(MainWindow& window, QDir folder)
    : main_(window)
    , folder_(std::move(folder)) {}

QStringList WindowGallery::renderAll() {
    main_.show();
    settle(main_);
    save(main_, main_.objectName());

    LoginDialog login(QString::fromLatin1(demo::kLevel4Code), &main_);
    settle(login);
    save(login, login.objectName());

    AboutDialog about(main_.model().herstellername, QString::fromLatin1(MainWindow::kVersion), &main_);
    settle(about);
    save(about, about.objectName());

    // As after a login acknowledged at level 4.
    main_.model().angemeldet = true;
    main_.model().zugangsebene = QStringLiteral("4");
    emit main_.session().events().accessChanged(true);
    main_.setMeldung(QStringLiteral("angemeldet !"));
    settle(main_);
    save(main_, main_.objectName() + QStringLiteral("_angemeldet"));

    for (const EditorEntry& entry : editorEntries())
        renderEditor(entry.actionName, QString::fromLatin1(entry.windowName));
    renderComparison();
    renderBackups();
    return written_;
}

void WindowGallery::save(QWidget& window, const QString& name) {
    const QString file = name + QStringLiteral(".png");
    if (window.grab().save(folder_.filePath(file)))
        written_ << file;
}

void WindowGallery::renderEditor(const char* actionName, const QString& windowName) {
    renderModal(windowName, [this, actionName] { main_.action(QString::fromLatin1(actionName))->trigger(); });
}

void WindowGallery::renderModal(const QString& windowName, const std::function<void()>& open) {
    // open() shows the window modally; it is drawn from inside its own event loop, in each of its
    // gallery states, and then closed as "Abbruch" would close it, so nothing is taken over.
    QTimer::singleShot(0, &main_, [this, windowName] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!window) {
            missing_ << windowName;
            return;
        }
        settle(*window);
        save(*window, windowName);
        for (const GalleryState& state : galleryStates()) {
            if (windowName != QLatin1String(state.windowName))
                continue;
            state.bringAbout(*window);
            settle(*window);
            save(*window, windowName + QLatin1Char('_') + QString::fromLatin1(state.stateName));
        }
        window->reject();
    });
    open();
}

void WindowGallery::renderComparison() {
    // The demo installation against a copy with a unit, a macro and a label changed, as a file and as
    // the unit would hold it.
    SystemImage other = main_.model().systemdaten;
    const int unit3 = main_.model().blockStart(3);
    other(unit3) = 2;
    other(unit3 + 12) = 5;
    other(layout::macroAddress(5, 1)) = 8;
    other(9400) = static_cast<std::uint8_t>(other(9400) ^ 0x20);
    const QString currentSource = currentSourceName(main_.currentFile());
    const std::pair<QString, std::function<void()>> comparisons[] = {
        {QStringLiteral("Vergleich"),
         [&] {
             showComparison(
                 &main_, main_.model(), currentSource,
                 ComparisonSide::ofImage(other, QStringLiteral("demo-anlage-alt.cfg (03.05.2024 14:07)")));
         }},
        {QStringLiteral("Vergleich_Zentrale"),
         [&] {
             showUnitComparison(&main_, main_.model(), currentSource, other,
                                QStringLiteral("Zentrale (gelesen 03.05.2024 14:07)"), false);
         }},
    };
    for (const auto& [name, show] : comparisons)
        renderModal(name, show);
}

QStringList WindowGallery::missing() const {
    return missing_;
}

void WindowGallery::renderBackups() {
    // A few backups of the demo installation, in a folder beside the pictures. The main window keeps
    // its recovery lock there from now on, so the folder goes only after the window (see kExampleFolder).
    const QString folder = folder_.filePath(QLatin1String(kExampleFolder));
    const QDateTime read(QDate(2025, 1, 6), QTime(8, 12, 40));
    const SystemImage& image = main_.model().systemdaten;
    backups::save(folder, image, backups::Kind::Read, read);
    backups::save(folder, image, backups::Kind::Written, read.addSecs(3 * 3600 + 17 * 60));
    backups::save(folder, SystemModel().systemdaten, backups::Kind::Discarded, read.addDays(2));
    main_.safetyNet().useFolders({folder + QStringLiteral("/daten"), folder});
    renderEditor("Action_Sonvero_Manager_Sicherungen", QStringLiteral("Sicherungen"));
}
