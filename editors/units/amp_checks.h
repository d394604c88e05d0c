#pragma once

class CodeList;
class SystemModel;
class QWidget;

// Warnings about an input card or amplifier number that another stored unit (1..32) already uses.
// They compare the screen with the other units' stored rows, never with the shown unit's own row;
// they colour the lists and may show a message, but change nothing and block nothing.

// Red Ein_ID with a message when another unit holds the chosen card; ordinary colour otherwise.
void checkInputCard(QWidget& window, const SystemModel& model, int shownUnit, CodeList& Ein_ID);

// Both lists red with a message when they show the same number above 0; each list red on its own
// when another unit holds its number.
void checkAmplifierNumbers(QWidget& window, const SystemModel& model, int shownUnit, CodeList& EV_NR_0,
                           CodeList& EV_NR_1);
