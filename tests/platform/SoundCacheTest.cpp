#include "platform/SoundCache.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The system's decoder starts GStreamer's PulseAudio device provider, which keeps what it allocated
// for a sound server it could not reach (none runs here): not ours to free.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libpulse.so\n";
}

namespace belvarin::test {
namespace {

namespace fs = std::filesystem;

void Put(std::string& out, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}

// A mono 16-bit WAV of a sine tone, our own.
std::string Tone(int rate, double seconds, double frequency)
{
    const auto frames = uint32_t(std::lround(rate * seconds));
    std::string wav = "RIFF";
    Put(wav, 36 + frames * 2, 4);
    wav += "WAVEfmt ";
    Put(wav, 16, 4);
    Put(wav, 1, 2);
    Put(wav, 1, 2);
    Put(wav, uint32_t(rate), 4);
    Put(wav, uint32_t(rate * 2), 4);
    Put(wav, 2, 2);
    Put(wav, 16, 2);
    wav += "data";
    Put(wav, frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i)
        Put(wav, uint32_t(int16_t(std::lround(12000 * std::sin(2 * M_PI * frequency * i / rate)))), 2);
    return wav;
}

struct Wav
{
    int format, channels, rate, bits;
    uint32_t dataBytes;
};

uint32_t Get(const std::string& in, size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= uint32_t(uint8_t(in.at(at + i))) << (8 * i);
    return v;
}

Wav HeaderOf(const std::string& wav)
{
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(Get(wav, 4, 4), wav.size() - 8);
    return {int(Get(wav, 20, 2)), int(Get(wav, 22, 2)), int(Get(wav, 24, 4)), int(Get(wav, 34, 2)),
            Get(wav, 40, 4)};
}

class SoundCacheTest : public ::testing::Test
{
protected:
    SoundCacheTest()
        : folder(dir / "cache/Belvarin"), cache(QString::fromStdString(folder.string())),
          file(dir / "wake up.wav")
    {
        QObject::connect(&cache, &SoundCache::prepared, &cache,
                         [this](const QString& f, const QString& entry) {
                             told = {f.toStdString(), entry};
                         });
        QObject::connect(&cache, &SoundCache::notDecodable, &cache,
                         [this](const QString& f) { notDecodable.push_back(f.toStdString()); });
    }

    // Prepares the file and waits, at most `ms`, until the decode has ended: the entry or empty.
    std::optional<QString> Prepared(int ms = 10000)
    {
        told.reset();
        cache.Prepare(Path());
        QDeadlineTimer deadline(ms);
        while (!told && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!told)
            return std::nullopt;
        EXPECT_EQ(told->first, file.string());
        return told->second;
    }
    QString Path() const { return QString::fromStdString(file.string()); }
    QStringList Entries() const
    {
        return QDir(QString::fromStdString(folder.string())).entryList(QDir::Files | QDir::Hidden);
    }

    TempDir dir;
    fs::path folder;
    SoundCache cache;
    fs::path file;
    std::optional<std::pair<std::string, QString>> told;
    std::vector<std::string> notDecodable;
};

TEST_F(SoundCacheTest, AFileIsDecodedIntoAnEntryThatOnlyItsOwnerReads)
{
    WriteBytes(file, Tone(8000, 1.5, 440));
    EXPECT_TRUE(cache.Cached(Path()).isEmpty());
    const auto entry = Prepared();
    ASSERT_TRUE(entry);
    ASSERT_FALSE(entry->isEmpty());
    EXPECT_EQ(*entry, cache.Cached(Path()));
    EXPECT_EQ(QFileInfo(*entry).absolutePath().toStdString(), folder.string());
    EXPECT_EQ(fs::status(entry->toStdString()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);

    const std::string wav = ReadBytes(entry->toStdString());
    const Wav header = HeaderOf(wav);
    EXPECT_EQ(header.format, 1);
    EXPECT_EQ(header.channels, 1);
    EXPECT_EQ(header.rate, 8000);
    EXPECT_EQ(header.bits, 16);
    EXPECT_EQ(header.dataBytes, 12000u * 2);
    const std::string source = Tone(8000, 1.5, 440);
    int off = 0;
    for (size_t at = 44; at < wav.size(); at += 2)
        off += std::abs(int(int16_t(Get(wav, at, 2))) - int(int16_t(Get(source, at, 2)))) > 2;
    EXPECT_EQ(off, 0) << "the samples are the file's";
    EXPECT_EQ(Entries(), QStringList{QFileInfo(*entry).fileName()});
}

TEST_F(SoundCacheTest, AChangedFileIsDecodedAgainAndItsOldEntryGoes)
{
    WriteBytes(file, Tone(8000, 1, 440));
    const auto first = Prepared();
    ASSERT_TRUE(first && !first->isEmpty());

    const struct
    {
        const char* what;
        std::function<void()> change;
        uint32_t dataBytes;
    } changes[] = {
        {"longer", [&] { WriteBytes(file, Tone(8000, 2, 440)); }, 16000 * 2},
        {"the same size, another sound and time",
         [&] {
             WriteBytes(file, Tone(8000, 2, 660));
             fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
         },
         16000 * 2},
        {"replaced by another file of another rate",
         [&] {
             WriteBytes(dir / "other.wav", Tone(16000, 0.5, 440));
             fs::rename(dir / "other.wav", file);
         },
         8000 * 2},
    };
    QString before = *first;
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_TRUE(cache.Cached(Path()).isEmpty()) << "the entry of the file as it was is not played";
        const auto entry = Prepared();
        ASSERT_TRUE(entry && !entry->isEmpty());
        EXPECT_NE(*entry, before);
        EXPECT_EQ(cache.Cached(Path()), *entry);
        EXPECT_EQ(HeaderOf(ReadBytes(entry->toStdString())).dataBytes, c.dataBytes);
        EXPECT_EQ(Entries(), QStringList{QFileInfo(*entry).fileName()}) << "the old entry is gone";
        before = *entry;
    }
}

TEST_F(SoundCacheTest, WhatDoesNotDecodeHasNoEntry)
{
    const struct
    {
        const char* what;
        std::string bytes;
    } files[] = {
        {"an OGG header and noise", "OggS" + std::string(4000, '\x5a')},
        {"a WAV header and nothing", Tone(8000, 0, 440).substr(0, 20)},
        {"empty", ""},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        WriteBytes(file, f.bytes);
        fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(10));
        notDecodable.clear();
        const auto entry = Prepared();
        ASSERT_TRUE(entry) << "the decode ends";
        EXPECT_TRUE(entry->isEmpty());
        EXPECT_EQ(notDecodable, std::vector<std::string>{file.string()}) << "the player is told";
        EXPECT_TRUE(cache.Cached(Path()).isEmpty());
        EXPECT_TRUE(Entries().isEmpty()) << Entries().join(' ').toStdString();
    }
    WriteBytes(file, Tone(8000, 1, 440));
    notDecodable.clear();
    const auto entry = Prepared();
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->isEmpty()) << "the file mended is decoded";
    EXPECT_TRUE(notDecodable.empty());
}

TEST_F(SoundCacheTest, ACacheThatCannotBeWrittenDoesNotBlameTheFile)
{
    // The cache folder's parent is a file: no folder can be made there, whoever runs the test.
    WriteBytes(dir / "cache", "not a folder");
    WriteBytes(file, Tone(8000, 1, 440));
    const auto entry = Prepared();
    ASSERT_TRUE(entry) << "the decode ends";
    EXPECT_TRUE(entry->isEmpty());
    EXPECT_TRUE(notDecodable.empty()) << "a sound that decodes is not said to be undecodable";
}

TEST_F(SoundCacheTest, ALongFileKeepsItsFirstMinutes)
{
    WriteBytes(file, Tone(8000, SoundCache::kLongestSeconds + 20, 440));
    const auto entry = Prepared();
    ASSERT_TRUE(entry && !entry->isEmpty());
    EXPECT_EQ(HeaderOf(ReadBytes(entry->toStdString())).dataBytes,
              uint32_t(SoundCache::kLongestSeconds) * 8000 * 2);
}

TEST_F(SoundCacheTest, AnEntryThatDidNotPlayIsNotMadeAgain)
{
    WriteBytes(file, Tone(8000, 1, 440));
    const auto entry = Prepared();
    ASSERT_TRUE(entry && !entry->isEmpty());
    cache.Forget(Path());
    EXPECT_TRUE(cache.Cached(Path()).isEmpty());
    EXPECT_FALSE(Prepared(1000)) << "no second decode of the file as it is";
    EXPECT_TRUE(Entries().isEmpty());
}

} // namespace
} // namespace belvarin::test
