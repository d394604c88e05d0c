#pragma once

class MainWindow;

// "Bericht erstellen…" of the "Datei" menu: the hand-over report of the installation held, as PDF.
void installReportCommand(MainWindow& window);
