#pragma once

#include <QString>

class CodeList;
class QWidget;

// Showing a record sets one list after another. A stored value that a list has no entry for is
// shown as its "n ?" entry (and so written back unchanged); the next step runs, so the rest of the
// record is still shown. Such a step is reported with the window's own message only where the user
// can see it: on a list the window's layout shows. Lists the layout hides keep their value silently.
class ShowSteps {
public:
    // report false: no step is reported, for a row that is not a record of this window at all (its
    // type code is past every type, which has been said once) or for the columns of another type.
    ShowSteps(QWidget& window, QString failureMessage, bool report = true)
        : window_(window)
        , failureMessage_(std::move(failureMessage))
        , report_(report) {}

    // Shows code in list; returns whether an entry stands for it.
    bool show(CodeList& list, int code);
    // Reports a failing step of control that is not a plain show.
    void fail(const QWidget& control);

private:
    QWidget& window_;
    QString failureMessage_;
    bool report_;
};
