#include "settings/QSettingsStore.h"

#include "alarms/Errors.h"

#include <QSettings>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace belvarin {

namespace {

QString Key(const std::string& name)
{
    return QString::fromStdString(name);
}

bool ParseInt32(const QString& text, int& value)
{
    if (text.isEmpty())
        return false;
    qsizetype i = 0;
    if (text[0] == u'-' || text[0] == u'+')
        i = 1;
    if (i == text.size())
        return false;
    for (qsizetype j = i; j < text.size(); ++j)
        if (text[j] < u'0' || text[j] > u'9')
            return false;
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok || v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

} // namespace

QSettingsStore::QSettingsStore() = default;
QSettingsStore::~QSettingsStore() = default;

bool QSettingsStore::OpenKey(const std::string&)
{
    // A fresh object each time: it reads the file as it is now and carries no old error status.
    m_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("Belvarin"), QStringLiteral("Belvarin"));
    return m_settings->status() == QSettings::NoError;
}

bool QSettingsStore::ValueExists(const std::string& name) const
{
    return m_settings && m_settings->contains(Key(name));
}

std::string QSettingsStore::ReadString(const std::string& name) const
{
    if (!ValueExists(name))
        RaiseError(ErrorCode::InvalidDataType, name);
    const QVariant v = m_settings->value(Key(name));
    // A hand-edited value with bare commas reads back as a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", ")).toStdString();
    return v.toString().toStdString();
}

int QSettingsStore::ReadInteger(const std::string& name) const
{
    int value = 0;
    if (!ValueExists(name) || m_settings->value(Key(name)).typeId() == QMetaType::QStringList ||
        !ParseInt32(m_settings->value(Key(name)).toString(), value))
        RaiseError(ErrorCode::InvalidDataType, name);
    return value;
}

void QSettingsStore::WriteInteger(const std::string& name, int value)
{
    if (!m_settings)
        RaiseError(ErrorCode::FailedToSetData, name);
    m_settings->setValue(Key(name), QString::number(value));
}

void QSettingsStore::WriteString(const std::string& name, const std::string& value)
{
    if (!m_settings)
        RaiseError(ErrorCode::FailedToSetData, name);
    m_settings->setValue(Key(name), QString::fromStdString(value));
}

bool QSettingsStore::DeleteValue(const std::string& name)
{
    if (!ValueExists(name))
        return false;
    m_settings->remove(Key(name));
    return true;
}

void QSettingsStore::CloseKey()
{
    if (!m_settings)
        return;
    // A new preferences file (and its folder) is the owner's only; an existing file keeps its mode,
    // as QSaveFile copies it.
    const mode_t mask = ::umask(077);
    m_settings->sync();
    ::umask(mask);
    const bool failed = m_settings->status() != QSettings::NoError;
    const std::string file = m_settings->fileName().toStdString();
    m_settings.reset();
    if (failed)
        RaiseError(ErrorCode::CannotCreateFile, file);
}

std::optional<Problem> QSettingsStore::Unreadable() const
{
    const std::string file = FileName();
    // QSettings reads such a file as empty and fails only when it writes.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        struct stat st
        {
        };
        char byte = 0;
        if (::fstat(fd, &st) != 0)
            error = errno;
        else if (!S_ISREG(st.st_mode))
            error = EISDIR;
        else if (::read(fd, &byte, 1) < 0)
            error = errno;
        ::close(fd);
    }
    if (error == 0 || error == ENOENT)
        return std::nullopt;
    return FileProblem(ErrorCode::CannotOpenFile, file, error);
}

std::string QSettingsStore::FileName() const
{
    if (m_settings)
        return m_settings->fileName().toStdString();
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Belvarin"),
                     QStringLiteral("Belvarin"))
        .fileName()
        .toStdString();
}

} // namespace belvarin
