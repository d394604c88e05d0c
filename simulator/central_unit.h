#pragma once

#include "core/model/system_model.h"
#include "core/protocol/frames.h"
#include "simulator/request_parser.h"

#include <QList>
#include <QString>

// Faults the unit builds into its answers, for tests of the PC's error paths. Counts are 1-based
// over the data frames the unit received; 0 switches a fault off.
struct AnswerFaults {
    int nakAtDataFrame = 0;        // answer status 0 and do not apply
    int dropAckAtDataFrame = 0;    // apply, but send no acknowledgement
    int corruptResponseCode = 0;   // every answer with this code carries a wrong checksum...
    bool corruptFirstOnly = false; // ...or only the first one
    // Send the special functions (code 229) after every login acknowledgement: no request asks for
    // them, so the PC has to take them whenever they come.
    bool specialFunctionsAfterLogin = false;
};

// The central unit's side of the protocol: it keeps its configuration memory and logbook, checks
// logins, answers requests and applies the data frames it is sent. Pure: frames in, frames out.
class CentralUnit {
public:
    struct Codes {
        QString level4;
        QString level3;
    };

    // The unit starts with the image (8704..65000 used, switching times at 60672..61695) and the
    // logbook of the given installation.
    CentralUnit(const SystemModel& installation, Codes codes, AnswerFaults faults);

    // The frames the unit answers with, in order; none for frames it does not answer.
    QList<QByteArray> handle(const Request& request);

    const SystemImage& image() const { return memory_.systemdaten; }
    // 0 while logged out, else 3 or 4.
    int level() const { return level_; }
    // Unit rows are sized by the last level granted, also after a logout.
    bool rowsAtLevelThree() const { return rowLevel_ == 3; }

private:
    QList<QByteArray> control(const Request& request);
    QList<QByteArray> login(const Request& request);
    QList<QByteArray> data(const Request& request);
    void apply(const Request& request);
    QByteArray region(int first, int last) const;
    QByteArray logbook() const;
    QByteArray answer(frames::Code code, const QByteArray& payload);
    QByteArray ack(frames::Status status);
    // Whether the next answer with this code carries a wrong checksum.
    bool corrupts(int code);

    SystemModel memory_;
    Codes codes_;
    AnswerFaults faults_;
    int level_ = 0;
    int rowLevel_ = 4;
    int dataFrames_ = 0;
    bool corrupted_ = false; // an answer went out with a wrong checksum
};
