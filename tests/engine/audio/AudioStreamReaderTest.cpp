/*
 * Exercises the stream reader on files encoded in memory from a synthetic sweep. For intact files,
 * one continuous read serves as the reference, and blocks read after a seek must equal the same
 * stretch of it sample for sample. For cut or damaged MP3 data, the test instead bounds how many
 * seconds still decode and expects a warning, or a refusal with an error when nothing is left.
 * Sizes passed to Read and returned by it are in frames, while the buffers hold interleaved
 * samples, hence the multiplications by the channel count.
 */
#include "engine/audio/AudioStreamReader.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "tests/support/AudioFiles.h"

using namespace Engine;
using TestSupport::AudioFiles;

namespace {

// A rising tone, so that every part of the file sounds different.
float Sweep(double t) {
    // The phase grows with the square of t, so the pitch heard is 300 + 80 t Hz: 300 Hz at the
    // start and 780 Hz after 6 s. A seek that lands in the wrong place therefore gives different
    // samples.
    return 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * (300.0 + 40.0 * t) * t));
}

std::vector<int16_t> ReadAll(AudioStreamReader& r, int block) {
    std::vector<int16_t> all;
    std::vector<int16_t> buf(static_cast<size_t>(block) * r.channels());
    // Bounded so that a reader that never reports its end makes the test fail instead of hang.
    for (int guard = 0; guard < 100000; ++guard) {
        const int got = r.Read(buf.data(), block);
        // A negative result ends the loop just as the end of the stream does, so the first test
        // looks at error() afterwards.
        if (got <= 0)
            break;
        all.insert(all.end(), buf.begin(), buf.begin() + got * r.channels());
    }
    return all;
}

TEST(AudioStreamReaderTest, StreamsEachFormatFrameExactAcrossSeeks) {
    struct Case {
        const char* label;
        int sfFormat;
        int channels;
        int rate;
        int64_t lengthTolerance;  // lossy encoders pad a little
        bool exactToTheEnd;       // libsndfile's Vorbis seeks land off target in the last page
    };
    const Case cases[] = {
        {"mp3 stereo", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, 44100, 1152, true},
        {"wav mono", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 0, true},
        {"ogg vorbis stereo", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 48000, 1024, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const double seconds = 6.0;
        auto bytes = std::make_shared<const std::vector<uint8_t>>(AudioFiles::Encode(
            c.sfFormat, c.channels, c.rate, AudioFiles::Render(seconds, c.rate, c.channels, Sweep)));
        std::string error;
        auto reader = AudioStreamReader::Open(bytes, &error);
        ASSERT_NE(reader, nullptr) << error;
        EXPECT_EQ(reader->channels(), c.channels);
        EXPECT_EQ(reader->sampleRate(), c.rate);
        EXPECT_NEAR(static_cast<double>(reader->frames()), seconds * c.rate, c.lengthTolerance + 1.0);
        EXPECT_TRUE(reader->warning().empty());

        const std::vector<int16_t> all = ReadAll(*reader, 4096);
        // For an intact file frames() is an exact promise, not an estimate: the continuous read
        // delivers precisely that many.
        EXPECT_EQ(static_cast<int64_t>(all.size()), reader->frames() * c.channels);
        EXPECT_TRUE(reader->error().empty()) << reader->error();
        // Played from a seek, every frame is what the continuous read gave there.
        for (int64_t at : {int64_t{0}, int64_t{1000}, int64_t{123457}, reader->frames() - 700}) {
            // This last position leaves 700 frames, enough for the 600 read below. The first seek,
            // to 0, goes backwards from the end where the continuous read stopped.
            if (at == reader->frames() - 700 && !c.exactToTheEnd)
                continue;
            SCOPED_TRACE(at);
            ASSERT_TRUE(reader->Seek(at));
            EXPECT_EQ(reader->position(), at);
            std::vector<int16_t> part(static_cast<size_t>(600) * c.channels);
            ASSERT_EQ(reader->Read(part.data(), 600), 600);
            EXPECT_TRUE(std::equal(part.begin(), part.end(), all.begin() + at * c.channels));
        }
    }
}

TEST(AudioStreamReaderTest, ACutOrDamagedMp3StreamsWhatDecodesThenEndsThere) {
    const int rate = 44100;
    const auto good = AudioFiles::Encode(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, rate,
                                         AudioFiles::Render(8.0, rate, 2, Sweep));
    // Makes sure that the fixed offset of 2000 bytes used below lies well inside the file.
    ASSERT_GT(good.size(), 10000u);
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    // Takes the bytes by value, which leaves the good file untouched for the next case, and stops
    // at the end of the data if the range reaches past it.
    auto noise = [&](std::vector<uint8_t> b, size_t from, size_t to) {
        for (size_t i = from; i < to && i < b.size(); ++i)
            b[i] = static_cast<uint8_t>(random());
        return b;
    };
    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
        double minSeconds, maxSeconds;  // what still decodes, up to where the damage starts
    };
    // The limits follow from the 8 s length: half the file is about 4 s, and noise from 40 % on
    // starts at about 3.2 s. The upper limit of 3.6 s also shows that decoding does not pick up
    // again in the good data after the noise.
    const Case cases[] = {
        {"cut at half", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2), 3.5, 4.5},
        {"noise in the middle", noise(good, good.size() * 4 / 10, good.size() * 5 / 10), 2.8, 3.6},
        {"noise after the first frames", noise(good, 2000, good.size()), 0.0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string error;
        // The shared pointer is a temporary, so once Open returns, this test no longer holds the
        // buffer itself.
        auto reader = AudioStreamReader::Open(std::make_shared<const std::vector<uint8_t>>(c.bytes), &error);
        if (!reader) {
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(c.minSeconds, 0.0) << "only a file with nothing left may be refused";
            continue;
        }
        EXPECT_FALSE(reader->warning().empty()) << "the header announces more than plays";
        const auto all = ReadAll(*reader, 4096);
        const double decoded = static_cast<double>(all.size()) / 2 / rate;
        EXPECT_GE(decoded, c.minSeconds);
        EXPECT_LE(decoded, c.maxSeconds);
        // With damaged data frames() is an upper bound, unlike the exact count of an intact file.
        EXPECT_LE(static_cast<int64_t>(all.size()) / 2, reader->frames());
        // And a seek into what is not there lands at the end, reading nothing more.
        reader->Seek(reader->frames() + 100000);
        std::vector<int16_t> more(2 * 4096);
        EXPECT_EQ(reader->Read(more.data(), 4096), 0);
    }
}

}  // namespace
