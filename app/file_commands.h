#pragma once

#include <QString>

class MainWindow;

// "Öffnen", "Speichern" and "Speichern unter" of the "Datei" menu.
void installFileCommands(MainWindow& window);

// Whether `Label1` takes the opened file as the target of "Speichern".
enum class CurrentFile { Shown, None };

// Loads a configuration file as "Öffnen" does, after its question and its file dialog: a refused file
// is reported and changes nothing. Returns whether it was loaded.
bool openConfiguration(MainWindow& window, const QString& path, CurrentFile currentFile);
