#pragma once

#include <QString>

class CodeList;
class QWidget;

// Showing a station sets one list after another. A stored value that a list has no entry for is
// shown as its "n ?" entry (and so written back unchanged) and reported with the window's own
// message; the next step runs, so the rest of the station is still shown.
class ShowSteps {
public:
    // A row that is not a station of this window at all (its type code is past every type) has
    // already been reported once; its fields are shown without a message each.
    ShowSteps(QWidget& window, QString failureMessage, bool report = true)
        : window_(window)
        , failureMessage_(std::move(failureMessage))
        , report_(report) {}

    // Shows code in list; returns whether an entry stands for it.
    bool show(CodeList& list, int code);
    // Reports a failing step that is not a plain show.
    void fail();

private:
    QWidget& window_;
    QString failureMessage_;
    bool report_;
};
