#pragma once

#include <QString>

#include <exception>

#include <memory>

namespace pelmora {

class EngineProfile;
class RunProgress;

// LibreOffice kept running for the life of the desktop program and driven
// through its UNO API by a small Python helper (resident_engine.py, shipped
// as a resource and written into the work folder): each workbook is loaded
// hidden and stored through an export filter, with no start of its own.
// The helper and LibreOffice live in a process group of their own that
// ends with this program however it ends (see EngineChild.h).
class ResidentEngine
{
public:
    // Thrown when the engine is not there to answer: it did not start, or
    // it died under a request.
    class Gone : public std::exception
    {
    public:
        explicit Gone(QString why) : m_why(std::move(why)) {}
        const QString &why() const { return m_why; }
        const char *what() const noexcept override { return "resident engine gone"; }

    private:
        QString m_why;
    };
    // Thrown when a request passed the time limit; the engine is ended.
    class TimeLimit : public std::exception
    {
    public:
        const char *what() const noexcept override { return "resident engine past the time limit"; }
    };

    ResidentEngine();
    ~ResidentEngine();   // ends the engine

    bool isRunning() const;
    // Starts the helper and LibreOffice on `office` with `profile`; the
    // helper's script and the engine's own temporary files go in `folder`.
    // Waits at most `timeLimitMs` for LibreOffice to answer. Throws Gone.
    void start(const QString &office, std::unique_ptr<EngineProfile> profile, const QString &folder,
               const QString &fontConfig, int timeLimitMs, RunProgress *progress);
    // Writes `source` to `target` through the export `filter`. Throws Gone
    // when the engine died; pelmora::Error when it could not convert the
    // file (its words); TimeLimit past the time limit and RunCancelled on a
    // stop, both with the engine ended.
    void convert(const QString &source, const QString &target, const QString &filter, int timeLimitMs,
                 RunProgress *progress);
    // Ends the helper and LibreOffice with everything they started.
    void end();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace pelmora
