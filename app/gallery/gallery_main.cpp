#include "app/gallery/window_gallery.h"
#include "app/main_window.h"
#include "core/demo/demo_installation.h"
#include "core/protocol/qt_serial_device.h"
#include "ui/german_translation.h"
#include "ui/user_prompts.h"

#include <QApplication>
#include <QTextStream>

namespace {
// Message boxes that come up while the windows open (a check that warns, say) are answered
// without showing them, and every question with no, so the gallery never waits for anyone.
class SilentPrompts : public UserPrompts {
public:
    void message(QWidget*, const QString&) override {}
    bool askYesNo(QWidget*, const QString&) override { return false; }
    bool askOkCancel(QWidget*, const QString&) override { return false; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

// Removes the gallery's example data once the window that keeps files open in it has gone.
struct ExampleFolder {
    QDir folder;
    ~ExampleFolder() { folder.removeRecursively(); }
};
} // namespace

// sonvero-gallery [FOLDER]: writes a picture of every window, with the demo installation loaded.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installGermanTranslation();
    const QString folder = app.arguments().value(1, QStringLiteral("gallery"));
    if (!QDir().mkpath(folder)) {
        QTextStream(stderr) << "Ordner " << folder << " lässt sich nicht anlegen.\n";
        return 2;
    }
    SilentPrompts prompts;
    setPrompts(&prompts);

    // Declared before the window, so that it goes after it.
    const ExampleFolder examples{QDir(QDir(folder).filePath(QLatin1String(WindowGallery::kExampleFolder)))};
    MainWindow window(std::make_unique<ComPort>(std::make_unique<QtSerialDevice>(), PortDirectory()));
    demo::buildInstallation(window.model());
    window.setCurrentFile(QStringLiteral("/home/inbetriebnahme/demo-anlage.cfg"));
    WindowGallery gallery(window, QDir(folder));
    const QStringList written = gallery.renderAll();

    QTextStream out(stdout);
    for (const QString& file : written)
        out << QDir(folder).filePath(file) << '\n';
    setPrompts(nullptr);
    for (const QString& name : gallery.missing())
        QTextStream(stderr) << "Fenster " << name << " hat sich nicht geöffnet.\n";
    return written.isEmpty() || !gallery.missing().isEmpty() ? 1 : 0;
}
