#pragma once

class MainWindow;

// "Vergleichen…" and "Zentrale prüfen" of the "Datei" menu.
void installComparisonCommands(MainWindow& window);
