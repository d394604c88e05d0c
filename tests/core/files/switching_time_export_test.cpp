/*
 * Checks that the switching-time spreadsheet export writes a workbook with exactly one sheet,
 * named Tabelle1, whose cell A1 holds the heading Eintrag.
 */
#include "core/files/switching_time_export.h"
#include "core/model/system_model.h"
#include "support/xlsx_cells.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {
// Streams the workbook part out of the zip and collects the name attribute of each sheet element,
// in order.
QStringList sheetNames(const QByteArray& zip) {
    QStringList names;
    QXmlStreamReader workbook(xlsx_cells::part(zip, QStringLiteral("xl/workbook.xml")));
    while (!workbook.atEnd())
        if (workbook.readNext() == QXmlStreamReader::StartElement &&
            workbook.name() == QLatin1String("sheet"))
            names << workbook.attributes().value(QLatin1String("name")).toString();
    return names;
}

// German spreadsheet programs name a workbook's first sheet "Tabelle1"; the export does the same.
TEST(SwitchingTimeExport, TheSheetHasTheGermanName) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tt.xlsx"));
    // A default SystemModel is enough; nullopt means the export reported no error.
    ASSERT_EQ(exportSwitchingTimes(SystemModel(), path), std::nullopt);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray zip = file.readAll();
    // Joining all names makes any second sheet show up in the comparison.
    EXPECT_EQ(sheetNames(zip).join(QLatin1Char(',')).toStdString(), "Tabelle1");
    EXPECT_EQ(xlsx_cells::firstSheet(zip).value(QStringLiteral("A1")).toStdString(), "Eintrag");
}
} // namespace
