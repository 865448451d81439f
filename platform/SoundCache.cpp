#include "platform/SoundCache.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <memory>

namespace belvarin {

namespace {

const QLatin1String kEntryPrefix("sound-");
const QLatin1String kEntrySuffix(".wav");

// The file as it is now: its path, size and modification time; empty when it is not a file.
QString EntryKey(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QFile::encodeName(info.absoluteFilePath()));
    hash.addData(QByteArrayView("\n"));
    hash.addData(QByteArray::number(info.size()) + ' ' +
                 QByteArray::number(info.lastModified().toMSecsSinceEpoch()));
    return kEntryPrefix + QString::fromLatin1(hash.result().toHex().left(32)) + kEntrySuffix;
}

bool MakeFolder(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    QDir().mkpath(QFileInfo(folder).absolutePath());
    return QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray WavHeader(int rate, int channels, qint64 dataBytes)
{
    QByteArray header;
    const auto put32 = [&header](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        header.append(reinterpret_cast<const char*>(&le), 4);
    };
    const auto put16 = [&header](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        header.append(reinterpret_cast<const char*>(&le), 2);
    };
    header.append("RIFF");
    put32(quint32(36 + dataBytes));
    header.append("WAVEfmt ");
    put32(16);
    put16(1); // integer samples
    put16(quint16(channels));
    put32(quint32(rate));
    put32(quint32(rate * channels * 2));
    put16(quint16(channels * 2));
    put16(16);
    header.append("data");
    put32(quint32(dataBytes));
    return header;
}

// The first `frames` frames of the buffer as 16-bit little-endian samples.
QByteArray Int16Samples(const QAudioBuffer& buffer, qint64 frames)
{
    const qint64 count = frames * buffer.format().channelCount();
    QByteArray out(count * 2, Qt::Uninitialized);
    auto* to = reinterpret_cast<qint16*>(out.data());
    const auto put = [to](qint64 i, int v) { qToLittleEndian(qint16(std::clamp(v, -32768, 32767)), to + i); };
    switch (buffer.format().sampleFormat()) {
    case QAudioFormat::UInt8:
        for (qint64 i = 0; i < count; ++i)
            put(i, (int(buffer.constData<quint8>()[i]) - 128) * 256);
        break;
    case QAudioFormat::Int16:
        for (qint64 i = 0; i < count; ++i)
            put(i, buffer.constData<qint16>()[i]);
        break;
    case QAudioFormat::Int32:
        for (qint64 i = 0; i < count; ++i)
            put(i, buffer.constData<qint32>()[i] >> 16);
        break;
    case QAudioFormat::Float:
        for (qint64 i = 0; i < count; ++i)
            put(i, int(std::lround(std::clamp(buffer.constData<float>()[i], -1.0F, 1.0F) * 32767.0F)));
        break;
    case QAudioFormat::Unknown:
    case QAudioFormat::NSampleFormats:
        return {};
    }
    return out;
}

} // namespace

// Decodes one file at a time on the cache's thread and writes its entry.
class SoundDecoder : public QObject
{
public:
    SoundDecoder(SoundCache* cache, QString folder) : m_cache(cache), m_folder(std::move(folder)) {}

    void Decode(const QString& file, const QString& key)
    {
        m_busy = true;
        m_file = file;
        m_key = key;
        m_format = {};
        m_frames = 0;
        if (!MakeFolder(m_folder)) {
            Finish(false);
            return;
        }
        // Made readable by its owner only; renamed to the entry once it is whole.
        m_out = std::make_unique<QTemporaryFile>(m_folder + QLatin1String("/sound-XXXXXX.part"));
        if (!m_out->open() || m_out->write(WavHeader(0, 0, 0)) != 44) {
            Finish(false);
            return;
        }
        m_decoder = std::make_unique<QAudioDecoder>();
        connect(m_decoder.get(), &QAudioDecoder::bufferReady, this, [this] { Take(); });
        connect(m_decoder.get(), &QAudioDecoder::finished, this,
                [this] { Finish(m_frames > 0, m_frames == 0); });
        connect(m_decoder.get(), qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
                [this](QAudioDecoder::Error error) {
                    // A file that cannot be read may be readable by the next alarm.
                    Finish(false, error == QAudioDecoder::FormatError);
                });
        m_decoder->setSource(QUrl::fromLocalFile(file));
        m_decoder->start();
    }

private:
    void Take()
    {
        if (!m_decoder)
            return;
        const QAudioBuffer buffer = m_decoder->read();
        if (!buffer.isValid())
            return;
        const QAudioFormat format = buffer.format();
        if (!m_format.isValid())
            m_format = format;
        if (format.sampleRate() != m_format.sampleRate() ||
            format.channelCount() != m_format.channelCount() || format.channelCount() <= 0) {
            Finish(m_frames > 0, m_frames == 0); // what came before the change is the sound
            return;
        }
        const qint64 limit = std::min(qint64(m_format.sampleRate()) * SoundCache::kLongestSeconds,
                                      SoundCache::kLargestBytes / (2 * m_format.channelCount()));
        const qint64 frames = std::min<qint64>(buffer.frameCount(), limit - m_frames);
        if (frames <= 0)
            return;
        const QByteArray samples = Int16Samples(buffer, frames);
        if (samples.isEmpty() || m_out->write(samples) != samples.size()) {
            Finish(false);
            return;
        }
        m_frames += frames;
        if (m_frames >= limit)
            Finish(true);
    }

    // `undecodable`: the decoder itself found no sound in the file, not the cache that failed.
    void Finish(bool whole, bool undecodable = false)
    {
        if (!m_busy)
            return;
        m_busy = false;
        if (m_decoder) {
            // Inside a signal of the decoder: it goes from the loop.
            m_decoder->disconnect(this);
            m_decoder->stop();
            m_decoder.release()->deleteLater();
        }
        QString entry;
        if (whole && m_out) {
            const int channels = m_format.channelCount();
            const qint64 bytes = m_frames * channels * 2;
            const QString target = m_folder + QLatin1Char('/') + m_key;
            if (m_out->seek(0) && m_out->write(WavHeader(m_format.sampleRate(), channels, bytes)) == 44 &&
                m_out->flush()) {
                m_out->setAutoRemove(false);
                QFile::remove(target);
                if (m_out->rename(target))
                    entry = target;
                else
                    m_out->remove();
            }
        }
        m_out.reset();
        if (!entry.isEmpty())
            RemoveOtherEntries(entry);
        QMetaObject::invokeMethod(
            m_cache,
            [cache = m_cache, file = m_file, key = m_key, entry, undecodable] {
                cache->Decoded(file, key, entry, undecodable);
            },
            Qt::QueuedConnection);
    }

    // One chosen sound at a time: the entries of files chosen before, and pieces that an ended
    // program left, go.
    void RemoveOtherEntries(const QString& kept)
    {
        const QDir folder(m_folder);
        const QDateTime stale = QDateTime::currentDateTime().addSecs(-3600);
        for (const QFileInfo& info : folder.entryInfoList({kEntryPrefix + QLatin1String("*")}, QDir::Files)) {
            const bool piece = info.fileName().endsWith(QLatin1String(".part"));
            if (info.absoluteFilePath() != QFileInfo(kept).absoluteFilePath() &&
                (!piece || info.lastModified() < stale))
                QFile::remove(info.absoluteFilePath());
        }
    }

    SoundCache* m_cache;
    QString m_folder;
    QString m_file, m_key;
    std::unique_ptr<QAudioDecoder> m_decoder;
    std::unique_ptr<QTemporaryFile> m_out;
    QAudioFormat m_format;
    qint64 m_frames = 0;
    bool m_busy = false; // between Decode and its Finish
};

SoundCache::SoundCache(QString folder) : m_folder(std::move(folder)) {}

SoundCache::~SoundCache()
{
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
    }
}

QString SoundCache::UserFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QLatin1String("/Belvarin");
}

void SoundCache::Prepare(const QString& file)
{
    const QString key = EntryKey(file);
    if (key.isEmpty() || key == m_decoding || m_failed.contains(key) ||
        QFileInfo::exists(m_folder + QLatin1Char('/') + key))
        return;
    m_next = file;
    if (m_decoding.isEmpty())
        DecodeNext();
}

QString SoundCache::Cached(const QString& file) const
{
    const QString key = EntryKey(file);
    if (key.isEmpty())
        return {};
    const QString entry = m_folder + QLatin1Char('/') + key;
    return QFileInfo::exists(entry) ? entry : QString();
}

void SoundCache::Forget(const QString& file)
{
    const QString key = EntryKey(file);
    if (key.isEmpty())
        return;
    m_failed.insert(key);
    QFile::remove(m_folder + QLatin1Char('/') + key);
}

void SoundCache::DecodeNext()
{
    const QString file = std::exchange(m_next, QString());
    const QString key = EntryKey(file);
    if (key.isEmpty() || m_failed.contains(key) || QFileInfo::exists(m_folder + QLatin1Char('/') + key))
        return;
    if (!m_thread) {
        m_thread = new QThread(this);
        m_decoder = new SoundDecoder(this, m_folder);
        m_decoder->moveToThread(m_thread);
        connect(m_thread, &QThread::finished, m_decoder, &QObject::deleteLater);
        m_thread->start(QThread::LowPriority);
    }
    m_decoding = key;
    QMetaObject::invokeMethod(m_decoder, [decoder = m_decoder, file, key] { decoder->Decode(file, key); });
}

void SoundCache::Decoded(const QString& file, const QString& key, const QString& entry, bool undecodable)
{
    m_decoding.clear();
    if (entry.isEmpty())
        m_failed.insert(key);
    // Only of the file as it was decoded.
    if (undecodable && EntryKey(file) == key)
        Q_EMIT notDecodable(file);
    Q_EMIT prepared(file, entry);
    DecodeNext();
}

} // namespace belvarin
