// WAV decoding and writing. Every size read from the file is checked against the
// bytes present: a truncated or hostile file gives an error, never a read past the end.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/audio/audio_clip.h"

namespace sky {

namespace {

// Assembles little-endian bytes whatever the host order: 44 AC 00 00 in hex is 44100. The top byte
// is widened to unsigned first, so its shift cannot reach the sign bit of an int.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

struct Format {
    int tag = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

// Reads bits / 8 bytes at p, which the caller must have checked are present. ReadFormat admits
// only the widths handled here, so the final 0 is just a fallback.
float DecodeSample(const uint8_t* p, const Format& f) {
    switch (f.bits) {
        // 8-bit WAV samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about
        // 0.992.
        case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16: return static_cast<float>(static_cast<int16_t>(U16(p))) / 32768.0f;
        case 24: {
            // Places the three bytes at the top of the word, then shifts down so the sign bit
            // spreads. Bytes 00 00 80 in hex become -8388608, which scales to -1.
            int32_t v = static_cast<int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<uint32_t>(p[2]) << 24)) >> 8;
            return static_cast<float>(v) / 8388608.0f;
        }
        case 32:
            if (f.tag == 3) {
                float v;
                uint32_t u = U32(p);
                // Copies the bit pattern instead of casting the pointer, which would break
                // aliasing rules. Float samples are not clamped.
                std::memcpy(&v, &u, 4);
                return v;
            }
            return static_cast<float>(static_cast<int32_t>(U32(p))) / 2147483648.0f;
    }
    return 0;
}

bool ReadFormat(const uint8_t* p, uint32_t size, Format& f, std::string& error) {
    // The fields read below end at byte 16, so a shorter chunk must be refused first.
    if (size < 16) {
        error = "format chunk too short";
        return false;
    }
    f.tag = U16(p);
    f.channels = U16(p + 2);
    f.rate = static_cast<int>(U32(p + 4));
    f.bits = U16(p + 14);
    // The sub-format field occupies bytes 24 and 25, hence the 26. A shorter extensible chunk
    // keeps its tag and is refused as unsupported.
    if (f.tag == 0xFFFE && size >= 26) f.tag = U16(p + 24);  // extensible: the sub-format's first field
    bool pcm = f.tag == 1 && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    bool flt = f.tag == 3 && f.bits == 32;
    if (!pcm && !flt) {
        error = "unsupported encoding (format " + std::to_string(f.tag) + ", " + std::to_string(f.bits) + " bits)";
        return false;
    }
    // At least one channel keeps the frame size in FromWav from being 0 in its division. A rate
    // too large for int turns negative and fails here too.
    if (f.channels < 1 || f.channels > 8 || f.rate < 1 || f.rate > 384000) {
        error = "implausible channel count or sample rate";
        return false;
    }
    return true;
}

}  // namespace

// Walks the chunks first and decodes only afterwards, so the data chunk may come before the format
// chunk. Unknown chunks are skipped, and if a kind repeats, the last one read counts.
AudioClipPtr AudioClip::FromWav(std::string name, const std::vector<uint8_t>& bytes, std::string* error) {
    std::string err;
    auto fail = [&](std::string why) -> AudioClipPtr {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("not a RIFF/WAVE file");
    Format f;
    bool haveFormat = false;
    const uint8_t* data = nullptr;
    uint32_t dataSize = 0;
    size_t pos = 12;
    // Requires a full 8-byte chunk header, which also keeps the subtraction for avail from
    // wrapping below zero.
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        uint32_t size = U32(chunk + 4);
        size_t avail = bytes.size() - pos - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size > avail) return fail("format chunk runs past the end");
            if (!ReadFormat(chunk + 8, size, f, err)) return fail(err);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = static_cast<uint32_t>(std::min<size_t>(size, avail));  // a cut-off file keeps what is there
        }
        if (size > avail) break;
        // Chunks are padded to an even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
        pos += 8 + static_cast<size_t>(size) + (size & 1u);
    }
    if (!haveFormat) return fail("no format chunk");
    if (!data) return fail("no data chunk");
    int frameBytes = f.channels * (f.bits / 8);
    // Whole frames only: 10 data bytes of 16-bit stereo make 2 frames, and the last 2 bytes are
    // dropped.
    int frames = static_cast<int>(dataSize / static_cast<uint32_t>(frameBytes));
    AudioClipPtr c = Create(std::move(name), frames, f.channels, f.rate);
    size_t n = static_cast<size_t>(frames) * static_cast<size_t>(f.channels);
    for (size_t i = 0; i < n; ++i) c->m_data[i] = DecodeSample(data + i * static_cast<size_t>(f.bits / 8), f);
    return c;
}

namespace {
// Low byte first, as WAV requires: 0x1234 is written as 34 12. Bits above the lower 16 are
// ignored.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

bool WriteWavFile(const std::string& path, const std::vector<float>& interleaved, int channels, int sampleRate,
                  std::string* error) {
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (channels < 1 || sampleRate < 1) return fail("bad channel count or sample rate");
    // Leftover samples that do not fill a frame are not written: 5 samples in stereo give 2
    // frames.
    const size_t frames = interleaved.size() / static_cast<size_t>(channels);
    const uint64_t dataBytes = static_cast<uint64_t>(frames) * static_cast<uint64_t>(channels) * 2;
    if (dataBytes > 0xFFFFFFF0ull) return fail("too long for a WAV file");
    std::vector<uint8_t> out;
    out.reserve(44 + static_cast<size_t>(dataBytes));
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36.
    Put32(out, static_cast<uint32_t>(36 + dataBytes));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<uint32_t>(channels));
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
    Put16(out, static_cast<uint32_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, static_cast<uint32_t>(dataBytes));
    for (size_t i = 0; i < frames * static_cast<size_t>(channels); ++i) {
        // NaN would pass through clamp and has no integer value to round to, so non-finite samples
        // become silence.
        const float v = std::isfinite(interleaved[i]) ? std::clamp(interleaved[i], -1.0f, 1.0f) : 0.0f;
        // Scaling by 32767 keeps +1 within 16 bits; -1 becomes -32767. Decoding divides by 32768,
        // so full scale reads back as about 0.99997.
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0f))));
    }
    // Opened only once the bytes are complete, so a refused argument leaves an existing file
    // untouched.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return fail("cannot open the file for writing");
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) return fail("cannot write the file");
    return true;
}

}  // namespace sky
