#pragma once

// The whole interface speaks German, whatever the system's language: Qt's own texts (the buttons
// of message boxes, the file dialogs) come from its German translation. Returns whether it was
// found.
bool installGermanTranslation();
