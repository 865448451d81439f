#include "alarms/SoundFallback.h"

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

std::string FileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace belvarin
