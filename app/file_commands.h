#pragma once

class MainWindow;

// "Öffnen", "Speichern" and "Speichern unter" of the "Datei" menu.
void installFileCommands(MainWindow& window);
