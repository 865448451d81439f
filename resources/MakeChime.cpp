// Writes the alarm sound: a two-note chime of about 1.2 s, 16-bit mono PCM at 44.1 kHz, made from
// decaying sines with a few overtones, so that it loops without a click.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

void Put16(std::FILE* f, std::uint16_t v)
{
    std::fputc(v & 0xFF, f);
    std::fputc(v >> 8, f);
}

void Put32(std::FILE* f, std::uint32_t v)
{
    Put16(f, v & 0xFFFF);
    Put16(f, v >> 16);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s out.wav\n", argv[0]);
        return 2;
    }
    constexpr int kRate = 44100;
    constexpr double kPi = 3.14159265358979323846;
    const int total = kRate * 12 / 10;
    std::vector<double> mix(total, 0.0);
    struct Note
    {
        double start, frequency;
    };
    for (const Note& n : {Note{0.0, 880.0}, Note{0.35, 659.25}}) {
        const int first = static_cast<int>(n.start * kRate);
        for (int i = first; i < total; ++i) {
            const double t = double(i - first) / kRate;
            const double envelope = std::exp(-4.0 * t) * std::min(1.0, t * 200.0);
            mix[i] += envelope *
                      (std::sin(2 * kPi * n.frequency * t) + 0.4 * std::sin(2 * kPi * 2 * n.frequency * t) +
                       0.15 * std::sin(2 * kPi * 3 * n.frequency * t));
        }
    }
    // Fade the tail to silence so that the loop joins smoothly.
    const int fade = kRate / 20;
    for (int i = 0; i < fade; ++i)
        mix[total - 1 - i] *= double(i) / fade;

    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f)
        return 1;
    const std::uint32_t dataBytes = total * 2;
    std::fwrite("RIFF", 1, 4, f);
    Put32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    Put32(f, 16);
    Put16(f, 1);
    Put16(f, 1);
    Put32(f, kRate);
    Put32(f, kRate * 2);
    Put16(f, 2);
    Put16(f, 16);
    std::fwrite("data", 1, 4, f);
    Put32(f, dataBytes);
    for (double s : mix)
        Put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 0.45 * 32767))));
    return std::fclose(f) == 0 ? 0 : 1;
}
