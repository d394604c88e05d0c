#include "core/files/config_file.h"
#include "core/model/image_layout.h"
#include "fuzz/fuzz_target.h"
#include "support/demo_images.h"
#include "support/model_parts.h"

// The configuration file reader (.cfg) on any text, loaded through the step "Öffnen" uses (loadText, like
// load): parsed onto the image, applied only when accepted.
//  - A rejected file leaves the whole model as it was: every table, every label, the image.
//  - An accepted one changes what a configuration file holds (8704..65000) and the tables unpacked
//    from it, nothing else.
//  - The image it gave, written and read again, is the same in every address of the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::require;
    constexpr unsigned kFromFile = kImageAndTables | kImageAboveReceived | kSwitchingTimes;
    // Kept across inputs and put back after an accepted one: a copy per input would cost more than most
    // inputs take to read.
    static SystemModel model = demoInstallation();
    const QString name = QStringLiteral("fuzz.cfg");
    const auto read = config_file::loadText(model, QByteArrayView(data, static_cast<qsizetype>(size)), name);
    if (!std::holds_alternative<config_file::Loaded>(read)) {
        require(differingParts(model, demoInstallation()) == 0, "a rejected file changed the model");
        return 0;
    }
    require(std::get<config_file::Loaded>(read).addressesRead > 0, "a file without a line was accepted");
    require((differingParts(model, demoInstallation()) & ~kFromFile) == 0,
            "an accepted file changed what no file holds");

    const auto again =
        config_file::parse(config_file::format(model.systemdaten), SystemImage("systemdaten"), name);
    const auto* reread = std::get_if<config_file::Loaded>(&again);
    require(reread && reread->addressesRead == config_file::kLineCount && reread->notice.isEmpty(),
            "a written configuration file does not read back whole");
    for (int address = layout::kFileFirst; address <= layout::kLastAddress; ++address)
        require(reread->image(address) == model.systemdaten(address),
                "a written configuration file reads back other values");
    model = demoInstallation();
    return 0;
}
