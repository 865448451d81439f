#include "alarms/sound/SoundFallback.h"

#include <sys/stat.h>

#include <utility>

namespace belvarin {

namespace {

const std::string kNoPath;

} // namespace

SoundFallback::SoundFallback(std::string chosenFile, std::string chime)
    : m_file(std::move(chosenFile)), m_chime(std::move(chime)),
      m_current(!m_file.empty()    ? SoundSource::File
                : !m_chime.empty() ? SoundSource::Chime
                                   : SoundSource::None)
{
}

const std::string& SoundFallback::Path() const
{
    switch (m_current) {
    case SoundSource::File:
        return m_file;
    case SoundSource::Chime:
        return m_chime;
    case SoundSource::None:
        break;
    }
    return kNoPath;
}

SoundReport SoundFallback::Failed(const SoundCause& cause)
{
    switch (m_current) {
    case SoundSource::File:
        if (!m_chime.empty()) {
            m_current = SoundSource::Chime;
            return {SoundTrouble::FileFailed, FileNameOf(m_file), cause};
        }
        // The file is named: what failed was it, and nothing was left to fall back to.
        m_current = SoundSource::None;
        return {SoundTrouble::NoSound, FileNameOf(m_file), cause};
    case SoundSource::Chime:
    case SoundSource::None:
        break;
    }
    m_current = SoundSource::None;
    return {SoundTrouble::NoSound, {}, cause};
}

SoundReport SoundFallback::NothingPlays(const SoundCause& cause)
{
    m_current = SoundSource::None;
    return {SoundTrouble::NoSound, {}, cause};
}

SoundChoice AlarmSoundChoice(SoundChoice customize, const AlarmOptions& options)
{
    if (options.soundFile && !options.soundFile->empty())
        customize.file = *options.soundFile;
    if (options.volumePercent)
        customize.volume = *options.volumePercent;
    if (options.fadeInSeconds)
        customize.fadeInSeconds = *options.fadeInSeconds;
    if (options.ringLimitMinutes)
        customize.stopAfterSeconds = *options.ringLimitMinutes * 60;
    return customize;
}

std::optional<FileState> FileStateOf(const std::string& path)
{
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    const auto ns = [](const timespec& t) {
        return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
    };
    return FileState{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
                     static_cast<long long>(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

void UndecodableFiles::Remember(const std::string& path, const SoundCause& cause)
{
    if (const std::optional<FileState> state = FileStateOf(path))
        m_files.insert_or_assign(path, Entry{*state, cause});
    else
        m_files.erase(path);
}

std::optional<SoundCause> UndecodableFiles::Verdict(const std::string& path) const
{
    const auto found = m_files.find(path);
    if (found == m_files.end() || FileStateOf(path) != found->second.state)
        return std::nullopt;
    return found->second.cause;
}

std::string FileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace belvarin
