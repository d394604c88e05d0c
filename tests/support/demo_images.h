#pragma once

#include "core/demo/demo_installation.h"
#include "core/model/image_layout.h"
#include "core/model/system_model.h"

#include <QList>

// The demo installation the simulated unit starts with, built once per test program.
inline const SystemModel& demoInstallation() {
    static const SystemModel model = [] {
        SystemModel installation;
        demo::buildInstallation(installation);
        return installation;
    }();
    return model;
}

// Addresses where two images differ, by default within what a configuration file holds.
inline QList<int> differences(const SystemImage& a, const SystemImage& b, int first = layout::kFileFirst,
                              int last = layout::kLastAddress) {
    QList<int> found;
    for (int address = first; address <= last; ++address)
        if (a(address) != b(address))
            found << address;
    return found;
}
