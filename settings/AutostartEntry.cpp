#include "settings/AutostartEntry.h"

#include "belvarin/config.h"

#include "alarms/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace belvarin {

namespace {

// A string value of a desktop entry: backslash and control characters are escaped.
std::string EscapeStringValue(const std::string& s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string UnescapeStringValue(const std::string& s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const char c = s[++i];
        out += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    return out;
}

} // namespace

AutostartEntry::AutostartEntry()
    : m_filePath((QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                  "/autostart/Belvarin.desktop")
                     .toStdString())
{
}

AutostartEntry::AutostartEntry(std::string filePath) : m_filePath(std::move(filePath)) {}

std::string AutostartEntry::ExecValue(const std::string& executablePath)
{
    // Always quoted, so that no character of the path can split it or reach a shell.
    std::string quoted = "\"";
    for (char c : executablePath) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    quoted += "\" -tray";
    return EscapeStringValue(quoted);
}

std::vector<std::string> AutostartEntry::ParseExecValue(const std::string& value)
{
    const std::string exec = UnescapeStringValue(value);
    std::vector<std::string> args;
    std::string current;
    bool inArg = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (c == '"') {
            inArg = true;
            for (++i; i < exec.size() && exec[i] != '"'; ++i) {
                if (exec[i] == '\\' && i + 1 < exec.size())
                    ++i;
                current += exec[i];
            }
        } else if (c == ' ') {
            if (inArg)
                args.push_back(current);
            current.clear();
            inArg = false;
        } else {
            inArg = true;
            current += c;
        }
    }
    if (inArg)
        args.push_back(current);
    for (std::string& a : args) {
        std::string out;
        for (std::size_t i = 0; i < a.size(); ++i) {
            out += a[i];
            if (a[i] == '%' && i + 1 < a.size() && a[i + 1] == '%')
                ++i;
        }
        a = out;
    }
    return args;
}

std::string AutostartEntry::Contents(const std::string& executablePath)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Belvarin\n"
           "Comment=Alarm scheduler\n"
           // The icon theme's name of the installed icon; where none is installed, desktops show their
           // default.
           "Icon=" BELVARIN_APP_ID "\n"
           "Exec=" +
           ExecValue(executablePath) +
           "\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

void AutostartEntry::Install(const std::string& executablePath)
{
    const QString path = QString::fromStdString(m_filePath);
    const QByteArray wanted = QByteArray::fromStdString(Contents(executablePath));
    {
        QFile existing(path);
        if (existing.open(QIODevice::ReadOnly) && existing.readAll() == wanted)
            return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(wanted) != wanted.size() || !file.commit()) {
        Problem p(ErrorCode::FailedToSetData, "Belvarin");
        p.file = m_filePath;
        p.reason = file.errorString().toStdString();
        throw BelvarinError(std::move(p));
    }
}

void AutostartEntry::Remove()
{
    QFile::remove(QString::fromStdString(m_filePath));
}

} // namespace belvarin
