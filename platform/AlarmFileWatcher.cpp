#include "platform/AlarmFileWatcher.h"

#include <chrono>

namespace belvarin {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

AlarmFileWatcher::AlarmFileWatcher(fs::path file, std::function<void()> onChange)
    : m_file(std::move(file)), m_onChange(std::move(onChange))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(150ms);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        if (m_onChange)
            m_onChange();
    });
    m_again.setSingleShot(true);
    m_again.setInterval(250ms);
    connect(&m_again, &QTimer::timeout, this, [this] {
        if (m_onChange)
            m_onChange();
    });
    const auto changed = [this](const QString&) {
        Watch();
        m_settle.start();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
    Watch();
}

void AlarmFileWatcher::LookAgainSoon()
{
    if (!m_again.isActive())
        m_again.start();
}

void AlarmFileWatcher::Watch()
{
    std::error_code ec;
    QStringList paths;
    const auto add = [&paths](const fs::path& p) {
        const QString path = QString::fromStdString(p.string());
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    };
    add(m_file);
    add(m_file.parent_path());
    const fs::path target = fs::canonical(m_file, ec);
    if (!ec) {
        add(target);
        add(target.parent_path());
    }
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    QStringList missing;
    for (const QString& p : paths)
        if (!watched.contains(p) && fs::exists(p.toStdString(), ec))
            missing << p;
    if (!missing.isEmpty())
        m_watcher.addPaths(missing);
}

} // namespace belvarin
