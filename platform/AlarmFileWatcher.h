#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <filesystem>
#include <functional>

namespace belvarin {

// Tells when the alarm file changes on disk: written in place, replaced by a rename (as sync tools
// and editors save), or, where it is a symbolic link, its target changed. Changes that come in a
// burst are told once, when it has settled. The program's own saves are told too; the handler tells
// them apart by the file's stamp.
class AlarmFileWatcher : public QObject
{
public:
    AlarmFileWatcher(std::filesystem::path file, std::function<void()> onChange);

    // Tells once more in a moment, for a change that waits (not yet still, or written into a file
    // that a save replaced, which no watch sees).
    void LookAgainSoon();

private:
    // The file, its link's target and the folders of both: a rename over the file ends the watch
    // on the old one, so each change renews the watches.
    void Watch();

    std::filesystem::path m_file;
    std::function<void()> m_onChange;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_again;
};

} // namespace belvarin
