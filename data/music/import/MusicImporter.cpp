/*
 * Turns one audio file into a library entry with its cover, beat map and MP3. Import runs the
 * checks and the analysis first and writes files only once those have passed; the list entry
 * follows after the files. The content hash from IdForFile names all outputs and reveals songs
 * that are already present. Failures go through one helper that deletes what this import has
 * written. ListAudioFiles and HasAudioExtension are separate helpers that find candidates for
 * Import.
 */
#include "data/music/import/MusicImporter.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "data/music/import/AudioDecoder.h"
#include "data/music/import/BeatMapMaker.h"
#include "data/music/import/BeatTracker.h"
#include "data/music/import/CoverMaker.h"
#include "data/music/import/LoudnessMeter.h"
#include "data/music/import/TagReader.h"
#include "sdk/h5audio/Md5.h"

namespace TempoDrive {

namespace fs = std::filesystem;

namespace {

// MP3 at the source's rate and channels, through a temporary name renamed into place.
bool EncodeMp3(const std::string& path, const AudioDecoder::Audio& audio, double gainDb, std::string& error) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string temp = path + ".part";
    SF_INFO info{};
    info.samplerate = audio.sampleRate;
    info.channels = audio.channels;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf_open(temp.c_str(), SFM_WRITE, &info);
    if (!file) {
        error = "无法编码音频: " + std::string(sf_strerror(nullptr));
        return false;
    }
    int mode = SF_BITRATE_MODE_VARIABLE;
    // Both encoder settings have to be made before the first samples are written.
    sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    double quality = 0.5;
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &quality, sizeof quality);
    // Decibels to a linear factor: 6 dB gives about 2.0, -6 dB about 0.5.
    const float gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
    const size_t frames = audio.frames();
    const size_t channels = static_cast<size_t>(audio.channels);
    // Counted in frames, not samples, so a chunk boundary never splits a frame. Working in chunks
    // avoids a second full-size copy of the song for the gain.
    constexpr size_t kChunk = 1 << 15;
    std::vector<float> chunk(kChunk * channels);
    bool ok = true;
    for (size_t pos = 0; pos < frames && ok; pos += kChunk) {
        const size_t n = std::min(kChunk, frames - pos);
        for (size_t i = 0; i < n * channels; ++i)
            chunk[i] = std::clamp(audio.interleaved[pos * channels + i] * gain, -1.0f, 1.0f);
        ok = sf_writef_float(file, chunk.data(), static_cast<sf_count_t>(n)) == static_cast<sf_count_t>(n);
    }
    // Closing flushes the last encoded data, so it can still fail and has to come before the
    // rename.
    if (sf_close(file) != 0)
        ok = false;
    if (ok)
        fs::rename(temp, path, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        error = "无法写入音频 " + path;
        return false;
    }
    return true;
}

std::string LowerExtension(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    // The unsigned parameter matters: tolower is undefined for negative values, which plain char
    // can give for non-ASCII bytes.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

}  // namespace

bool MusicImporter::HasAudioExtension(const std::string& path) {
    static const char* const kExtensions[] = {".mp3", ".ogg", ".oga", ".opus", ".flac", ".wav", ".wave"};
    const std::string ext = LowerExtension(path);
    return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                       [&](const char* e) { return ext == e; });
}

std::vector<std::string> MusicImporter::ListAudioFiles(const std::string& fileOrFolder) {
    std::vector<std::string> files;
    std::error_code ec;
    // A path that is not a folder is passed on without a check of its extension or existence;
    // Import reports it if it cannot be used.
    if (!fs::is_directory(fileOrFolder, ec)) {
        files.push_back(fileOrFolder);
        return files;
    }
    for (auto it = fs::recursive_directory_iterator(fileOrFolder,
                                                    fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && HasAudioExtension(it->path().string()))
            files.push_back(it->path().string());
    }
    // Directory order is unspecified, so sorting makes the import order repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string MusicImporter::IdForFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    Md5 md5;
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read usually hits the end of the file and sets the fail state, yet still
        // delivers bytes. Going by gcount gets that partial block into the hash.
        if (in.gcount() > 0)
            md5.Update(buffer.data(), static_cast<size_t>(in.gcount()));
    }
    // Reaching the end sets eof and fail as a matter of course; bad is what marks a real read
    // error.
    if (in.bad())
        return {};
    // The result must satisfy IsImportedId, otherwise Load would skip the entry at the next start.
    return "MY-" + Md5::ToHex(md5.Final()).substr(0, 16);
}

MusicImporter::Outcome MusicImporter::Import(const std::string& path, const Progress& progress) {
    Outcome out;
    out.file = path;
    auto report = [&](float p) {
        if (progress)
            progress(p);
    };
    // Files this import wrote: a later failure takes them away again, so a refused file leaves nothing.
    std::vector<std::string> written;
    // A path joins the written list only after its write succeeded. The lambda fills the shared
    // outcome and returns a copy, so callers can return it directly.
    auto fail = [&](std::string reason) {
        std::error_code ignored;
        for (const std::string& file : written)
            fs::remove(file, ignored);
        out.status = Status::Failed;
        out.reason = std::move(reason);
        return out;
    };
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return fail("不是文件或无法读取");
    std::string error;
    // Header checks first: a huge file that is refused anyway is not read through for its hash.
    if (!AudioDecoder::Probe(path, error))
        return fail(error);
    const std::string id = IdForFile(path);
    if (id.empty())
        return fail("无法读取文件");
    // Asks for the entry and its files, not just the entry: a song whose cover was deleted is
    // imported again, and Put then replaces its entry. Find cannot return null below, since
    // IsComplete has just found the id.
    if (m_library.IsComplete(id)) {
        out.status = Status::AlreadyThere;
        out.entry = *m_library.Find(id);
        report(1.0f);
        return out;
    }
    report(0.05f);

    AudioDecoder::Audio audio;
    if (!AudioDecoder::Decode(path, audio, error))
        return fail(error);
    report(0.3f);
    const LoudnessMeter::Result loudness =
        LoudnessMeter::Measure(audio.interleaved, audio.channels, audio.sampleRate);
    // Also catches the -200 that Measure leaves when it has no loudness to give.
    if (loudness.lufs < -60.0)
        return fail("几乎是静音,没有检测到节拍");
    const std::vector<float> mono = audio.Mono();
    const std::vector<double> beats = BeatTracker::Track(mono, audio.sampleRate);
    report(0.6f);
    BeatMapMaker::Result map;
    if (!BeatMapMaker::Make(beats, mono, audio.sampleRate, map, error))
        return fail(error);

    const TagReader::Tags tags = TagReader::Read(path);
    ImportedMusicLibrary::Entry entry;
    entry.id = id;
    // The name falls back from the title tag to the cleaned file name without its extension, and
    // then to the id, so it is never empty.
    entry.name = tags.title.empty() ? TagReader::CleanText(fs::path(path).stem().string()) : tags.title;
    if (entry.name.empty())
        entry.name = id;
    entry.artist = tags.artist;
    entry.source = TagReader::CleanText(fs::path(path).filename().string(), 200);
    entry.level = map.level;
    entry.bpm = std::round(map.bpm * 10.0) / 10.0;
    // Rounded before use: this stored value is also the gain EncodeMp3 applies, so the entry
    // states exactly what was done to the audio. The tempo keeps one decimal (127.96 becomes
    // 128.0) and the length keeps milliseconds.
    entry.gainDb = std::round(LoudnessMeter::GainDb(loudness) * 100.0) / 100.0;
    entry.seconds = std::round(audio.seconds() * 1000.0) / 1000.0;
    entry.beats = static_cast<int>(map.points.size());

    std::vector<uint8_t> cover;
    // A song without a picture, or with one that does not decode, gets the drawn cover and is not
    // refused.
    if (!CoverMaker::FromPicture(tags.cover, cover))
        cover = CoverMaker::Generate(id);
    // First write of the import; the refusals above this point leave the library folder untouched.
    if (!CoverMaker::WritePng(m_library.CoverPath(id), cover, error))
        return fail("无法写入封面: " + error);
    written.push_back(m_library.CoverPath(id));
    if (!ImportedMusicLibrary::WriteFileAtomically(m_library.BeatMapPath(id),
                                                   BeatMapMaker::ToJson(map.points), error))
        return fail(error);
    written.push_back(m_library.BeatMapPath(id));
    report(0.7f);
    if (!EncodeMp3(m_library.AudioPath(id), audio, entry.gainDb, error))
        return fail(error);
    written.push_back(m_library.AudioPath(id));
    report(0.95f);
    // The entry goes in last: until then the song is not in the catalogue.
    if (!m_library.Put(entry, error))
        return fail(error);
    report(1.0f);
    out.status = Status::Imported;
    out.entry = entry;
    return out;
}

}  // namespace TempoDrive
