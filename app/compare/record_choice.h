#pragma once

class QDialog;

// Chooses record number in an editor window that has a record list (a unit, a station, a macro, a
// group), as a user's pick in that list would. Windows without one are left as they open.
void chooseRecord(QDialog& window, int number);
