/*
 * Counts a failed take-over step and shows the window's failure message.
 */
#include "ui/take_over_steps.h"

#include "ui/user_prompts.h"

void TakeOverSteps::fail() {
    ++failures_;
    prompts().message(&window_, failureMessage_);
}
