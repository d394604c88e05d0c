/*
 * Maps editor-window object names to the object name of their record list. For a matching window,
 * the matching CodeList is told to show the given code.
 */
#include "app/compare/record_choice.h"

#include "ui/code_list.h"

#include <QDialog>

namespace {
struct RecordList {
    const char* windowName;
    const char* listName;
};

constexpr RecordList kRecordLists[] = {
    {"AMP", "unitid"},    {"Power", "unitid_PU"}, {"KSXFW", "KSX_id"},
    {"KSX200", "KSX_id"}, {"Makros", "ma_nr"},    {"frm_gruppen", "auswahl_gruppe"},
};
} // namespace

void chooseRecord(QDialog& window, int number) {
    for (const RecordList& record : kRecordLists) {
        if (window.objectName() != QLatin1String(record.windowName))
            continue;
        if (auto* list = window.findChild<CodeList*>(QLatin1String(record.listName)))
            list->showCode(number);
        // Returns at the first matching window even when its list is not found, leaving that
        // window as it opened.
        return;
    }
}
