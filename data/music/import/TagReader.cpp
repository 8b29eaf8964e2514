/*
 * Reads title, artist and an embedded cover from an audio file through TagLib. Read opens the
 * file, cleans the text with CleanText and picks the picture source by the concrete file type.
 * FromId3 and FromPictures walk the two kinds of picture storage and pass their finds to
 * TakePicture, which decides what to keep. Missing data leaves fields empty and is not an error.
 */
#include "data/music/import/TagReader.h"

#include <attachedpictureframe.h>
#include <fileref.h>
#include <flacfile.h>
#include <flacpicture.h>
#include <id3v2tag.h>
#include <mpegfile.h>
#include <opusfile.h>
#include <tag.h>
#include <vorbisfile.h>
#include <wavfile.h>
#include <xiphcomment.h>

namespace TempoDrive {

namespace {

void TakePicture(const TagLib::ByteVector& data, bool front, TagReader::Tags& tags, bool& haveFront) {
    if (data.isEmpty() || data.size() > TagReader::kMaxCoverBytes)
        return;
    // Any first picture is kept until a front cover turns up, and the first front cover then
    // stays. For back, front, front the second one ends up in the tags.
    if (!tags.cover.empty() && (haveFront || !front))
        return;
    tags.cover.assign(data.data(), data.data() + data.size());
    haveFront = front;
}

void FromId3(TagLib::ID3v2::Tag* tag, TagReader::Tags& tags, bool& haveFront) {
    if (!tag)
        return;
    for (TagLib::ID3v2::Frame* frame : tag->frameList("APIC")) {
        auto* picture = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frame);
        if (picture)
            TakePicture(picture->picture(),
                        picture->type() == TagLib::ID3v2::AttachedPictureFrame::FrontCover, tags, haveFront);
    }
}

void FromPictures(const TagLib::List<TagLib::FLAC::Picture*>& pictures, TagReader::Tags& tags,
                  bool& haveFront) {
    for (TagLib::FLAC::Picture* picture : pictures)
        if (picture)
            TakePicture(picture->data(), picture->type() == TagLib::FLAC::Picture::FrontCover, tags,
                        haveFront);
}

}  // namespace

// Decodes the text as UTF-8 by hand, drops malformed bytes and joins runs of spaces and control
// characters into one space. maxChars counts code points, not bytes, so a character is never cut
// in half.
std::string TagReader::CleanText(const std::string& text, size_t maxChars) {
    std::string out;
    size_t chars = 0;
    bool space = false;
    for (size_t i = 0; i < text.size() && chars < maxChars;) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length; 0 marks a stray continuation byte or an invalid
        // lead.
        size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            continue;
        }
        uint32_t cp = length == 1 ? c : (c & (0x7F >> length));
        bool valid = true;
        for (size_t k = 1; k < length; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 0xE9.
            cp = (cp << 6) | (cc & 0x3F);
        }
        static constexpr uint32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms (C0 AF would decode to 0x2F, below the 0x80 minimum for two
        // bytes), surrogates and values past the Unicode range. Skipping one byte, not the whole
        // sequence, lets decoding resume at the next valid lead.
        if (!valid || cp < kMinForLength[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            ++i;
            continue;
        }
        const bool control = cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || cp == 0x2028 ||
                             cp == 0x2029 || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
        if (control || cp == ' ' || cp == 0x3000) {
            // The space is only remembered here and written before the next visible character, so
            // leading and trailing runs vanish.
            space = !out.empty();
        } else {
            if (space) {
                out += ' ';
                ++chars;
                space = false;
            }
            // Checked again because the space just added may have used up the last place.
            if (chars < maxChars) {
                out.append(text, i, length);
                ++chars;
            }
        }
        i += length;
    }
    return out;
}

TagReader::Tags TagReader::Read(const std::string& path) {
    Tags tags;
    // False skips the audio properties, which are not needed for tags.
    TagLib::FileRef ref(path.c_str(), false);
    if (ref.isNull())
        return tags;
    if (TagLib::Tag* tag = ref.tag()) {
        tags.title = CleanText(tag->title().to8Bit(true));
        tags.artist = CleanText(tag->artist().to8Bit(true));
    }
    bool haveFront = false;
    TagLib::File* file = ref.file();
    if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(file))
        FromId3(mpeg->ID3v2Tag(false), tags, haveFront);
    else if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(file))
        FromPictures(flac->pictureList(), tags, haveFront);
    else if (auto* vorbis = dynamic_cast<TagLib::Ogg::Vorbis::File*>(file))
        FromPictures(vorbis->tag() ? vorbis->tag()->pictureList() : TagLib::List<TagLib::FLAC::Picture*>(),
                     tags, haveFront);
    else if (auto* opus = dynamic_cast<TagLib::Ogg::Opus::File*>(file))
        FromPictures(opus->tag() ? opus->tag()->pictureList() : TagLib::List<TagLib::FLAC::Picture*>(), tags,
                     haveFront);
    else if (auto* wav = dynamic_cast<TagLib::RIFF::WAV::File*>(file))
        FromId3(wav->ID3v2Tag(), tags, haveFront);
    // Other file types keep their title and artist but get no cover. The cover bytes were copied,
    // so they outlive the TagLib file that closes here.
    return tags;
}

}  // namespace TempoDrive
