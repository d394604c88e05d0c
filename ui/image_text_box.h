#pragma once

class QLineEdit;

// A text box whose text goes into the image (a label, an installation text): a typed or pasted
// character that the unit's code page cannot hold is refused where it is typed, with a short hint
// beside the box, so that the unit never stores another text than the user saw. Texts the program
// puts into the box (read from the unit or a file) are shown as they are.
void makeImageTextBox(QLineEdit& box);
