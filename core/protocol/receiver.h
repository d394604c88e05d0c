#pragma once

#include "core/model/bounded_table.h"
#include "core/protocol/timeline.h"

#include <QByteArray>
#include <cstdint>
#include <memory>

class ProtocolEvents;
class SystemModel;

// Assembles the central unit's frames byte by byte and dispatches each complete frame by its code:
// acknowledgements drive the login state and the write-all pacing, data responses fill the image and
// the tables. A frame whose bytes pause longer than `Timer1` allows is dropped silently.
class Receiver {
public:
    Receiver(SystemModel& model, Timeline& timeline, ProtocolEvents& events);
    ~Receiver();

    // Bytes in the order the port delivered them. Bytes that arrive while a frame is being dispatched
    // (a message box of the dispatch runs its own event loop) wait until that dispatch is over.
    void feed(const QByteArray& bytes);
    // The connection the bytes came on has ended (the port closed or the device went away). A frame
    // begun on it can never be finished by the bytes of the next connection, which would otherwise be
    // taken as its payload; so it is dropped, with whatever of the old connection waits to be processed.
    void abandonFrame();
    // Where the answers that carry the configuration (system data, switching times) go: into target, a
    // model of its own, instead of the session's model; nullptr sends them to the session's model
    // again. An answer that comes late still goes where the read that asked for it sent it.
    void directConfigurationAnswers(std::shared_ptr<SystemModel> target);

    int empfangs_status() const { return empfangs_status_; }
    int antwort_typ() const { return antwort_typ_; }
    int empfangs_zaehler() const { return empfangs_zaehler_; }
    int timer1Interval() const { return timer1Interval_; }

private:
    void process(const QByteArray& bytes);
    void take(std::uint8_t byte);
    void collect(std::uint8_t byte);
    void onTimer1();
    void dispatch();
    void dispatchAcknowledgement();
    bool dispatchResponse();
    // Whether this answer goes into the model the check of the unit reads into, not the current data.
    bool goesBeside(int code) const;
    void setMeldung(const QString& text);
    void enableWriteAllMenu(bool enabled);

    SystemModel& model_;
    std::shared_ptr<SystemModel> configurationTarget_;
    const Timeline& timeline_;
    ProtocolEvents& events_;
    std::unique_ptr<Timer> timer1_;
    int timer1Interval_ = 100; // until the code byte of the first frame; real milliseconds
    bool timer1RestartDue_ = false;

    int empfangs_status_ = 0;
    int antwort_typ_ = 0;
    int empfangs_laenge_ = 0;
    int empfangs_zaehler_ = 0;
    Table1<std::uint8_t, 65000> empfangspuffer_{"empfangspuffer"};

    bool writeAllMenuEnabled_ = true;
    bool progressMoved_ = false;
    bool feeding_ = false;   // inside feed(): later bytes go to the backlog
    bool abandoned_ = false; // the delivery being processed came on a connection that has ended
    QByteArray backlog_;
};
