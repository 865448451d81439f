#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QtGlobal>

class QThread;

namespace belvarin {

class SoundDecoder;

// The chosen sound file decoded in advance into an uncompressed WAV file in the user's cache
// folder, so that an alarm starts it as quickly as the built-in chime: a compressed file through
// the media player is heard only some 150 ms after its second. Decoding runs on a thread of its
// own. An entry is named by the file's path, size and modification time, so that a changed file is
// decoded again; only the entry of the file last decoded is kept.
class SoundCache : public QObject
{
    Q_OBJECT
public:
    // What is kept of a long file; an alarm loops it. The size bounds files of many channels or a
    // high rate, which QSoundEffect holds in memory whole while it plays.
    static constexpr int kLongestSeconds = 180;
    static constexpr qint64 kLargestBytes = 48 * 1024 * 1024;

    // `folder` is made, readable by its owner only, when the first entry is written.
    explicit SoundCache(QString folder);
    ~SoundCache() override;

    // $XDG_CACHE_HOME/Belvarin.
    static QString UserFolder();

    // Decodes `file` unless its entry is there, is being made, or failed for the file as it is.
    void Prepare(const QString& file);
    // The entry of `file` as the file is now; empty when there is none.
    QString Cached(const QString& file) const;
    // An entry that did not play goes, and is not made again for the file as it is.
    void Forget(const QString& file);

Q_SIGNALS:
    // A decode of `file` ended; `entry` is empty when it failed.
    void prepared(const QString& file, const QString& entry);
    // `file`, as it is now, holds no sound the system can decode; before its `prepared`.
    void notDecodable(const QString& file);

private:
    friend class SoundDecoder;
    void DecodeNext();
    void Decoded(const QString& file, const QString& key, const QString& entry, bool undecodable);

    QString m_folder;
    QThread* m_thread = nullptr; // started with the first decode
    SoundDecoder* m_decoder = nullptr;
    QString m_decoding; // the key being decoded, or empty
    QString m_next;     // the file to decode after it
    QSet<QString> m_failed;
};

} // namespace belvarin
