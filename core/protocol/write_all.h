#pragma once

#include "core/protocol/line_sender.h"
#include "core/protocol/protocol_events.h"
#include "core/protocol/timeline.h"

#include <QString>
#include <functional>
#include <memory>

class SystemModel;
class Transfers;

// "Systemdaten schreiben": the start command, both settings blocks, every unit row, macros, groups,
// switching times and tolerances, each frame after the acknowledgement of the one before, then the end
// command twice. `Time_send` paces it; its interval carries over to the next sequence.
class WriteAllSequence {
public:
    static constexpr int kWaitingTicks = 10;
    static constexpr int kTries = 3;

    WriteAllSequence(SystemModel& model, Transfers& transfers, LineSender& sender, Timeline& timeline,
                     ProtocolEvents& events);
    ~WriteAllSequence();

    // No other transfer running, the port test, the user's confirmation, packing and the login test;
    // then the sequence starts. Returns whether it started.
    bool begin(const std::function<bool()>& confirm);
    bool running() const { return running_; }

    void onAcknowledgement(int status);
    // The port closed under the sequence: the frame on its way is lost.
    void onPortClosed();

    QString sende_schritt() const;
    // Where the sequence stands: the step of the frame last sent, with its row in the unit steps.
    const QString& position() const { return awaitedLabel_; }
    int sende_index() const { return sende_index_; }
    int warte_zaehler() const { return warte_zaehler_; }
    int intervalMs() const { return intervalMs_; }

    enum class Step { Start, CU1, CU2, AU, PU, PC, FW, KSX, Makros, RufGr, GZeiten, Toleranz, ENDE };

private:
    void tick();
    void runStep();
    void runUnitStep();
    bool sendStepFrame(const OutgoingFrame& frame);
    void afterStepFrame(bool sent, const QString& label, bool awaitsAcknowledgement);
    void resend();
    void restart();
    void finish(ProtocolEvents::Outcome outcome);
    void setTexts(const QString& serAktiv, const QString& meldung = {});

    SystemModel& model_;
    Transfers& transfers_;
    LineSender& sender_;
    const Timeline& timeline_;
    ProtocolEvents& events_;
    std::unique_ptr<Timer> timeSend_;
    int intervalMs_ = 500;

    bool running_ = false;
    Step sende_schritt_ = Step::Start;
    int sende_index_ = 0;
    int warte_zaehler_ = 0; // counts across sequences; only reaching the limit resets it

    // The frame that waits for its acknowledgement, so that a rejection sends exactly it again. Empty
    // after a step whose frame was refused before it left: there is nothing to send again.
    OutgoingFrame awaited_;
    QString awaitedLabel_;
    bool awaitedNeedsAcknowledgement_ = false;
    bool rejected_ = false;
    int rejections_ = 0;
    bool notLoggedIn_ = false; // the unit answered "not logged in" since the last acceptance
};
