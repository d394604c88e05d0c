#include "ui/image_text_box.h"

#include "core/model/cp1252.h"

#include <QLineEdit>
#include <QToolTip>
#include <QValidator>
#include <algorithm>

namespace {
// A change the box refuses leaves its text as it was; the hint says why nothing appeared.
class CodePageValidator : public QValidator {
public:
    explicit CodePageValidator(QLineEdit& box)
        : QValidator(&box)
        , box_(box) {}

    State validate(QString& text, int&) const override {
        if (std::all_of(text.cbegin(), text.cend(), cp1252::holds))
            return Acceptable;
        QToolTip::showText(box_.mapToGlobal(QPoint(0, box_.height())),
                           QStringLiteral("Dieses Zeichen kann die Zentrale nicht speichern."), &box_);
        return Invalid;
    }

private:
    QLineEdit& box_;
};
} // namespace

void makeImageTextBox(QLineEdit& box) {
    box.setValidator(new CodePageValidator(box));
}
