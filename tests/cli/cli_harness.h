#pragma once

#include "cli/console.h"
#include "core/demo/demo_installation.h"
#include "core/files/config_file.h"
#include "core/files/whole_file.h"
#include "core/model/image_layout.h"
#include "core/model/system_model.h"
#include "support/cli_program.h"
#include "support/demo_images.h"
#include "support/simulator_process.h"

#include <QFile>
#include <QStringList>
#include <optional>
#include <string>

// What the end-to-end tests of the command-line tool share: the demo installation the simulated unit
// starts with, image comparisons, and a console for the tool run in-process.

inline std::optional<SystemImage> imageInFile(const QString& path) {
    const SystemImage empty{"systemdaten"};
    auto loaded = config_file::read(path, empty);
    if (auto* image = std::get_if<config_file::Loaded>(&loaded))
        return image->image;
    return std::nullopt;
}

inline QByteArray fileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything the simulated unit received, one frame after the other, once it has ended; readable in a
// failed comparison.
inline std::string receivedFrames(SimulatorProcess& simulator) {
    return simulator.receivedFrames().join(QStringLiteral(" | ")).toStdString();
}

inline std::string frameList(const QStringList& frames) {
    return frames.join(QStringLiteral(" | ")).toStdString();
}

// Keeps what the tool says, for tests that run it in-process.
class RecordingConsole : public Console {
public:
    bool print(const QString& text) override {
        output << text;
        return true;
    }
    void report(const QString& text) override { errors << text; }
    bool showsProgress() const override { return false; }
    void progress(const QString&) override {}

    QStringList output;
    QStringList errors;
};
