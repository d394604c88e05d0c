#pragma once

#include <QObject>
#include <QStringList>
#include <optional>

class CodeList;
class SystemModel;
class WindowBuilder;

// Where an announcement on one of the central unit's own inputs (center input, a/b port) goes: the
// kind `LS_Typ` (none, zone, group, all-call, general call) and the value `LS_Wert`, whose list
// follows the kind: the zones, the groups, or the single entry "keine" for kinds without a value.
class AnnouncementTarget : public QObject {
    Q_OBJECT
public:
    // noKindEntry is the first entry of the kind list ("kein", "keine"). Code 3 is never written;
    // a stored 3 shows as the kind codeThreeShownAs.
    AnnouncementTarget(const WindowBuilder& b, const SystemModel& model, const QString& noKindEntry,
                       int codeThreeShownAs);

    CodeList& kindList() const { return *kind_; }
    CodeList& valueList() const { return *value_; }

    void show(int kind, int value);
    std::optional<int> kind() const;
    std::optional<int> value() const;

private:
    void onKindPicked();

    CodeList* kind_;
    CodeList* value_;
    int codeThreeShownAs_;
    QStringList zones_;
    QStringList groups_;
};
