#pragma once

#include <QString>
#include <functional>
#include <vector>

class ProtocolSession;
class QDialog;
class QWidget;
class SystemModel;

// What an editor window gets from the main window when it opens.
struct EditorContext {
    QWidget* parent;
    SystemModel& model;
    // For the windows that start a transfer themselves (request measured values, send tolerances).
    ProtocolSession* session = nullptr;
    // Runs on the window once it is built, before it is shown (a comparison chooses a record).
    std::function<void(QDialog& window)> beforeShow = {};
};

using EditorOpener = std::function<void(EditorContext&)>;

struct EditorEntry {
    const char* actionName; // menu item that opens the window
    const char* windowName; // objectName of the window
    EditorOpener open;      // opens the window modally
};

// Every window that a menu item opens modally.
const std::vector<EditorEntry>& editorEntries();

// The entry of the window with that objectName; none for a name no menu item opens.
const EditorEntry* editorEntryOf(const QString& windowName);
