#pragma once

#include <QString>

// Where the tool speaks: results on stdout, messages on stderr, and a progress line that only someone
// watching a terminal gets to see.
class Console {
public:
    virtual ~Console() = default;

    // A result for stdout (a table, the list of ports). False when it could not be written whole, for
    // one to a pipe whose reader has gone.
    virtual bool print(const QString& text) = 0;
    // A message for stderr. A progress line that is shown makes room for it.
    virtual void report(const QString& text) = 0;
    virtual bool showsProgress() const = 0;
    // Replaces the progress line; an empty text removes it.
    virtual void progress(const QString& line) = 0;
};

// The process's stdout and stderr; progress only when stderr is a terminal. Control characters in the
// texts (from a file, say) are shown escaped, as terminalText does.
class StandardConsole : public Console {
public:
    StandardConsole();

    bool print(const QString& text) override;
    void report(const QString& text) override;
    bool showsProgress() const override { return terminal_; }
    void progress(const QString& line) override;

private:
    void clearProgress();

    bool terminal_;
    bool progressShown_ = false;
};
