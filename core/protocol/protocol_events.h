#pragma once

#include <QObject>
#include <QString>

// Everything the protocol tells the outside world: the status texts, the progress bar, the menu states,
// message boxes, and what came back from the central unit. The main window shows them; the
// command-line tool waits on them.
class ProtocolEvents : public QObject {
    Q_OBJECT
public:
    // How a write-all sequence ended.
    enum class Outcome {
        Completed,         // end command sent twice
        NoAcknowledgement, // ten ticks waited for an answer after the frame had left the line
        NotLoggedIn,       // as NoAcknowledgement, but the unit had answered "not logged in"
        Rejected,          // the same frame was rejected three times
        PortClosed,        // the port closed or vanished while the sequence ran
    };
    Q_ENUM(Outcome)

    using QObject::QObject;

signals:
    void meldungChanged(const QString& text);
    void serAktivChanged(const QString& text);
    void progressMaximumChanged(int maximum);
    void progressValueChanged(int value);
    // A login was acknowledged (true) or the unit answered "not logged in" (false): the login status
    // colour and the items "Abmelden", "Systemdaten lesen", "Systemdaten schreiben" follow it.
    void accessChanged(bool angemeldet);
    // "Systemdaten schreiben" is disabled while a frame comes in and enabled when it has been processed.
    void writeAllMenuEnabled(bool enabled);
    // A message for the user in a message box; the protocol goes on once it has been shown.
    void notice(const QString& text);
    void acknowledgementReceived(int status);
    // A data response (225..229) was complete; good tells whether its checksum held. intoModel is false
    // for a configuration answer that went beside the model (a check of the unit): it changed none of
    // the data the program holds.
    void responseReceived(int code, bool good, bool intoModel);
    void writeAllFinished(ProtocolEvents::Outcome outcome);
};
