#include "ui/show_steps.h"

#include "ui/code_list.h"
#include "ui/user_prompts.h"

bool ShowSteps::show(CodeList& list, int code) {
    const bool shown = list.showCode(code);
    if (!shown)
        fail();
    return shown;
}

void ShowSteps::fail() {
    if (report_)
        prompts().message(&window_, failureMessage_);
}
