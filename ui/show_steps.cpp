/*
 * Shows codes in lists; a failed step is reported only when reporting is on and the control is
 * visible in the window.
 */
#include "ui/show_steps.h"

#include "ui/code_list.h"
#include "ui/user_prompts.h"

bool ShowSteps::show(CodeList& list, int code) {
    const bool shown = list.showCode(code);
    if (!shown)
        fail(list);
    return shown;
}

void ShowSteps::fail(const QWidget& control) {
    if (report_ && control.isVisibleTo(&window_))
        prompts().message(&window_, failureMessage_);
}
