#pragma once

#include <QString>
#include <functional>
#include <vector>

class ProtocolSession;
class QWidget;
class SystemModel;

// What an editor window gets from the main window when it opens.
struct EditorContext {
    QWidget* parent;
    SystemModel& model;
    // For the windows that start a transfer themselves (request measured values, send tolerances).
    ProtocolSession* session = nullptr;
};

using EditorOpener = std::function<void(EditorContext&)>;

struct EditorEntry {
    const char* actionName; // menu item that opens the window
    const char* windowName; // objectName of the window
    EditorOpener open;      // opens the window modally
};

// Every window that a menu item opens modally.
const std::vector<EditorEntry>& editorEntries();
