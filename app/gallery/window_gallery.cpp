#include "app/gallery/window_gallery.h"

#include "app/about_dialog.h"
#include "app/editor_registry.h"
#include "app/gallery/gallery_states.h"
#include "app/login_dialog.h"
#include "app/main_window.h"
#include "core/demo/demo_installation.h"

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
    renderEditor("sicherungen", QStringLiteral("Sicherungen"));
    return written_;
}

void WindowGallery::save(QWidget& window, const QString& name) {
    const QString file = name + QStringLiteral(".png");
    if (window.grab().save(folder_.filePath(file)))
        written_ << file;
}

void WindowGallery::renderEditor(const char* actionName, const QString& windowName) {
    // The menu item opens the editor modally; it is drawn from inside its own event loop and then
    // closed as "Abbruch" would close it, so nothing is taken over.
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
    main_.action(QString::fromLatin1(actionName))->trigger();
}

QStringList WindowGallery::missing() const {
    return missing_;
}
