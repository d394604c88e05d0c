#pragma once

#include <QDir>
#include <QStringList>
#include <functional>

class MainWindow;
class QWidget;

// Renders every window of the program into a PNG named by its objectName, so that each window can
// be looked at without clicking through the program: the main window before and after a login, the
// login dialog, the about box, every editor of the menus and the layout states of the editors, and
// the compare window.
class WindowGallery {
public:
    // The folder, beside the pictures, of the example data some windows list; for the caller to
    // remove once the main window has gone.
    static constexpr const char* kExampleFolder = "Sicherungen-Beispiel";

    WindowGallery(MainWindow& window, QDir folder);

    // Returns the names of the pictures written.
    QStringList renderAll();
    // Editors of the menus that did not open as a modal window.
    QStringList missing() const;

private:
    void save(QWidget& window, const QString& name);
    void renderEditor(const char* actionName, const QString& windowName);
    void renderModal(const QString& windowName, const std::function<void()>& open);
    void renderComparison();
    void renderBackups();

    MainWindow& main_;
    QDir folder_;
    QStringList written_;
    QStringList missing_;
};
