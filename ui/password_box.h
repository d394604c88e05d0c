#pragma once

class QLineEdit;

// A text box for a code or password: what is typed shows as "*", one per character, in every style
// (some styles draw a dot instead).
void makePasswordBox(QLineEdit& box);
