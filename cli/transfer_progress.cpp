/*
 * Builds a progress line from a byte count, a total and the elapsed time. TransferProgress redraws
 * it on a timer while it lives and clears it when it ends.
 */
#include "cli/transfer_progress.h"

#include "cli/console.h"
#include "core/protocol/timeline.h"

#include <algorithm>

namespace {
constexpr int kBarWidth = 20;
// Wider lines wrap on a standard terminal, and a wrapped line cannot be replaced.
constexpr int kLineWidth = 79;

QString minutesAndSeconds(qint64 ms) {
    // Seconds are rounded up, so 1 ms left shows 0:01 and 61000 ms shows 1:01.
    const qint64 seconds = (ms + 999) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

QString progressLine(qint64 done, qint64 total, qint64 elapsedMs, const QString& label) {
    // A zero total is raised to 1, so the divisions below cannot divide by zero.
    total = std::max<qint64>(total, 1);
    done = std::clamp<qint64>(done, 0, total);
    const int filled = static_cast<int>(done * kBarWidth / total);
    const QString bar = QString(filled, QLatin1Char('#')) + QString(kBarWidth - filled, QLatin1Char('-'));
    // Extrapolates the rate so far. For 23456 of 52998 bytes after 14000 ms, the time left is
    // 29542*14000/23456 = 17632 ms, shown as 0:18.
    const QString left = done > 0 ? minutesAndSeconds((total - done) * std::max<qint64>(elapsedMs, 0) / done)
                                  : QStringLiteral("-:--");
    QString line = QStringLiteral("[%1] %2 %  %3/%4 Bytes  noch %5  %6")
                       .arg(bar)
                       .arg(done * 100 / total, 3)
                       .arg(done)
                       .arg(total)
                       .arg(left, label);
    line.truncate(kLineWidth);
    return line;
}

TransferProgress::TransferProgress(Console& console, Timeline& timeline, QString label, qint64 totalBytes,
                                   std::function<qint64()> counter)
    : console_(console)
    , timeline_(timeline)
    , label_(std::move(label))
    , total_(totalBytes)
    , counter_(std::move(counter))
    , startedAtMs_(timeline.nowMs()) {
    // Without a progress console no timer is made, and the destructor relies on that to leave the
    // line alone.
    if (!console_.showsProgress())
        return;
    refresh_ = timeline_.createTimer([this] { show(); });
    refresh_->start(kRefreshMs);
    show();
}

TransferProgress::~TransferProgress() {
    if (refresh_)
        console_.progress(QString());
}

void TransferProgress::setDetail(const QString& detail) {
    detail_ = detail;
}

void TransferProgress::show() {
    console_.progress(progressLine(counter_(), total_, timeline_.nowMs() - startedAtMs_,
                                   detail_.isEmpty() ? label_ : detail_));
}
