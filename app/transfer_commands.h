#pragma once

class MainWindow;

// Login, logout and every transfer to and from the central unit, wired to the main window's menus.
void installTransferCommands(MainWindow& window);
