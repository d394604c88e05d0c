#pragma once

class MainWindow;

// "Datei" → "Sicherungen…": the window of the backups, whose "Öffnen" asks as "Öffnen" does.
void installBackupsCommand(MainWindow& window);
