#pragma once

#include "core/system_image.h"
#include "ui/code_list.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMap>
#include <QStringList>
#include <QWidget>

// Stored bytes by address, for tables of test cases.
using Bytes = QMap<int, int>;

inline void putBytes(SystemImage& image, const Bytes& bytes) {
    for (auto it = bytes.begin(); it != bytes.end(); ++it)
        image(it.key()) = static_cast<std::uint8_t>(it.value());
}

// Works the controls of an open editor window by their names, as a user would. Settings and
// readings are written "name=value": the entry text of a list, or "an", "aus" and "teils" for the
// states of a check box.
class EditorDriver {
public:
    explicit EditorDriver(QWidget& window)
        : window_(window) {}

    template <typename T = CodeList> T* control(const QString& name) const {
        T* found = window_.findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    // Chooses the entry that reads text, as a click does.
    void pick(const QString& list, const QString& text) const {
        CodeList* target = control(list);
        const int position = target->findText(text);
        if (position < 0)
            qFatal("%s has no entry %s", qPrintable(list), qPrintable(text));
        target->setCurrentIndex(position);
        emit target->activated(position);
    }

    void set(const QStringList& settings) const {
        for (const QString& setting : settings) {
            const QString name = setting.section('=', 0, 0);
            const QString value = setting.section('=', 1);
            if (auto* box = window_.findChild<QCheckBox*>(name)) {
                // A box with a third state goes through all three.
                for (int clicks = 0; clicks < 3 && checked(*box) != value; ++clicks)
                    box->click();
            } else {
                pick(name, value);
            }
        }
    }

    // The readings of the named controls, in the form that set() takes.
    QStringList shown(const QStringList& names) const {
        QStringList readings;
        for (const QString& name : names) {
            const auto* box = window_.findChild<QCheckBox*>(name);
            readings << name + '=' + (box ? checked(*box) : control(name)->currentText());
        }
        return readings;
    }

    void click(const QString& button) const { control<QAbstractButton>(button)->click(); }

private:
    static QString checked(const QCheckBox& box) {
        switch (box.checkState()) {
        case Qt::Unchecked:
            return QStringLiteral("aus");
        case Qt::PartiallyChecked:
            return QStringLiteral("teils");
        case Qt::Checked:
            break;
        }
        return QStringLiteral("an");
    }

    QWidget& window_;
};
