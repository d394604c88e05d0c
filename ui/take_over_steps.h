#pragma once

#include <QString>
#include <optional>

class QWidget;

// A take-over stores one field after another. A step whose control yields no value (a text that is
// no number, a list without an entry for it) shows the window's own message for that step
// ("AMP", "Daten übernehmen KSX", "Daten ändern - Fehler Nr.: 13"), leaves its field as it was, and
// the next step runs.
class TakeOverSteps {
public:
    TakeOverSteps(QWidget& window, QString failureMessage)
        : window_(window)
        , failureMessage_(std::move(failureMessage)) {}

    // Stores value into field (a table cell or an image byte); returns whether it did.
    template <typename Field> bool store(Field& field, std::optional<int> value) {
        if (!value) {
            fail();
            return false;
        }
        field = static_cast<Field>(*value);
        return true;
    }

    // Reports a failing step that is not a plain store.
    void fail();
    bool anyFailed() const { return failures_ > 0; }

private:
    QWidget& window_;
    QString failureMessage_;
    int failures_ = 0;
};
