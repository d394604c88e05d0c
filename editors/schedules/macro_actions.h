#pragma once

// What each of the fifteen macro actions (schedule_lists::macroActions(), the stored action code is
// the position of its entry) uses of the macro panel.
namespace macro_actions {
constexpr int kCount = 15;

// Parts of the panel that an action enables; the follow-up macro is enabled for every action.
enum Part : unsigned {
    Priority = 1u << 0,
    Parameter = 1u << 1,
    Contact = 1u << 2,
    Duration = 1u << 3,
    Runs = 1u << 4,
    Relays = 1u << 5,
    RelayTime = 1u << 6,
    VoiceAlarm = 1u << 7,
    Target = 1u << 8, // relay type and relay value
    Volume = 1u << 9,
    Aux = 1u << 10,
};

// What the parameter field (field 3) lists, under schedule_lists::parameterCaption(); Keep leaves
// the list and its caption as they are.
enum class ParameterList { Keep, Signal, Macro, Text, AudioZone };

struct Use {
    unsigned enabled; // Part flags
    ParameterList parameterList;
    int volumeSteps; // the volume list is refilled with 0..volumeSteps; 0 leaves it
};

// action is 0..kCount - 1.
const Use& use(int action);
} // namespace macro_actions
