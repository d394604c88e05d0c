#pragma once

#include "core/protocol/serial_device.h"

#include <QString>

// What the user is told about a port that would not open, with what to do about it; empty when the
// system gave no reason that helps.
QString describeOpenFailure(SerialDevice::OpenFailure failure, const QString& path);
