#pragma once

class QWidget;

// Scrolling a window never changes a value: the control takes the mouse wheel only while it has the
// focus (a click or the tab key gives it), and the wheel no longer gives it the focus. Without the
// focus the wheel passes on to the window under it, which scrolls as if the control were not there.
void takeWheelOnlyWithFocus(QWidget& control);
