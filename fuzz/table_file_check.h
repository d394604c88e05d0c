#pragma once

#include "fuzz/fuzz_target.h"
#include "support/demo_images.h"
#include "support/model_parts.h"

#include <QByteArrayView>
#include <QString>
#include <variant>

namespace fuzz {
// The rules every reader of a table file (.makro, .gong, .log) keeps, checked on one input loaded as
// the windows load such a file, through the same step (loadText, like load onto the model):
//  - A rejected file leaves the whole model as it was: every table, every label, the image.
//  - An accepted one changes that table only, and only in the records and fields a file holds.
//  - What it gave, written and read again, gives the same table.
template <typename Table, typename Load, typename Parse, typename Format>
void checkTableFile(QByteArrayView text, Table SystemModel::*table, ModelPart part, int records, int fields,
                    Load loadText, Parse parse, Format format) {
    // Kept across inputs and put back after an accepted one: a copy per input would cost more than
    // most inputs take to read.
    static SystemModel model = demoInstallation();
    const QString name = QStringLiteral("fuzz");
    if (loadText(model, text, name)) {
        require(differingParts(model, demoInstallation()) == 0, "a rejected file changed the model");
        return;
    }
    require((differingParts(model, demoInstallation()) & ~part) == 0,
            "an accepted file changed another part of the model");
    require(sameOutside(model.*table, demoInstallation().*table, records, fields),
            "an accepted file changed cells that no file holds");
    const auto again = parse(format(model.*table), demoInstallation().*table, name);
    require(std::holds_alternative<Table>(again) && std::get<Table>(again) == model.*table,
            "a table written to a file does not read back the same");
    model.*table = demoInstallation().*table;
}
} // namespace fuzz
