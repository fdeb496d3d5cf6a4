/*
 * Reads a whole Ogg file into memory as compressed packets and decodes pictures on demand. The
 * constructor feeds the first three packets to libtheora as headers, creates the decoder from them
 * and then drops them, so that an index into `frames_` is a frame number. `seek` brings the
 * decoder to a frame, and `picture` converts the frame it then holds to RGBA, so a `seek` has to
 * come first.
 */
#include "engine/render/theora_reader.h"

#include "engine/base/fault.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <fstream>

namespace pellion {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t headerPackets = 3;

std::vector<Bytes> readPackets(const std::string& file)
{
    constexpr long chunk = 1 << 16;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // The last, short read is still handed over before the loop ends. A file that cannot be opened
    // yields no packets, which the constructor turns into a fault.
    for (std::ifstream input(file, std::ios::binary); input;) {
        input.read(ogg_sync_buffer(&sync, chunk), chunk);
        ogg_sync_wrote(&sync, long(input.gcount()));
    }

    std::vector<Bytes> packets;
    ogg_page page;
    if (ogg_sync_pageout(&sync, &page) == 1) {
        ogg_stream_state stream;
        ogg_stream_init(&stream, ogg_page_serialno(&page));
        do {
            ogg_stream_pagein(&stream, &page);  // ignores the pages of other streams
            // A packet points into memory that the stream reuses for later pages, so its bytes are
            // copied out.
            for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;)
                packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        } while (ogg_sync_pageout(&sync, &page) == 1);
        ogg_stream_clear(&stream);
    }
    ogg_sync_clear(&sync);
    return packets;
}

ogg_packet packetOf(Bytes& bytes, bool first = false)
{
    return {.packet = bytes.data(), .bytes = long(bytes.size()), .b_o_s = first};
}

/// From 8 fractional bits.
std::uint8_t toByte(int value)
{
    return std::uint8_t(std::clamp((value + 128) >> 8, 0, 255));
}

}  // namespace

struct TheoraReader::Decoder {
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;

    Decoder()
    {
        th_info_init(&info);
        th_comment_init(&comment);
    }

    ~Decoder()
    {
        // This also runs when the reader's constructor throws. `context` is null then, and `setup`
        // may be; both functions accept null.
        th_decode_free(context);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    float framesPerSecond() const { return float(info.fps_numerator) / float(info.fps_denominator); }
};

TheoraReader::TheoraReader(const std::string& file) : decoder_(std::make_unique<Decoder>()), frames_(readPackets(file))
{
    bool sound = frames_.size() > headerPackets;
    for (std::size_t i = 0; sound && i < headerPackets; ++i) {
        // libtheora rejects the first header unless it is marked as the beginning of the stream.
        ogg_packet packet = packetOf(frames_[i], i == 0);
        // Zero means a packet of video data and a negative result an error, so only a positive one
        // stands for a header.
        sound = th_decode_headerin(&decoder_->info, &decoder_->comment, &decoder_->setup, &packet) > 0;
    }
    decoder_->context = sound ? th_decode_alloc(&decoder_->info, decoder_->setup) : nullptr;
    if (!decoder_->context)
        throw Fault("cannot read the video " + file);
    frames_.erase(frames_.begin(), frames_.begin() + headerPackets);
}

TheoraReader::~TheoraReader() = default;

float TheoraReader::length() const
{
    return float(frames_.size()) / decoder_->framesPerSecond();
}

bool TheoraReader::seek(float time)
{
    // At 25 frames per second, a time of 1.5 gives frame 37. Times outside the video stop at its
    // first or last frame, and there is at least one, as the constructor insists on a packet after
    // the headers.
    const int wanted = std::clamp(int(time * decoder_->framesPerSecond()), 0, int(frames_.size()) - 1);
    if (wanted == current_)
        return false;

    // A picture builds on those before it, back to the last that stands alone.
    int first = wanted;
    // Going on from the current frame also works, and saves decoding. From frame 10, seeking 13
    // decodes 11 to 13 if none of them is a key frame; seeking back to 5 starts at the nearest key
    // frame at or before it.
    for (; first > 0 && first != current_ + 1; --first) {
        ogg_packet packet = packetOf(frames_[first]);
        if (th_packet_iskeyframe(&packet) == 1)
            break;
    }
    for (int frame = first; frame <= wanted; ++frame) {
        ogg_packet packet = packetOf(frames_[frame]);
        th_decode_packetin(decoder_->context, &packet, nullptr);
    }
    current_ = wanted;
    return true;
}

Image TheoraReader::picture() const
{
    const th_info& info = decoder_->info;
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(decoder_->context, planes);
    // Used as shifts: 1 where the colour planes have half the size of the luma plane, 0 where they
    // match it.
    const int halfWidth = planes[1].width < planes[0].width;
    const int halfHeight = planes[1].height < planes[0].height;

    Image image(Pixels(info.pic_width, info.pic_height));
    std::uint8_t* pixel = image.bytes.data();
    for (int y = int(info.pic_y); y < int(info.pic_y) + image.size.y; ++y) {
        for (int x = int(info.pic_x); x < int(info.pic_x) + image.size.x; ++x) {
            // Video luma runs from 16 to 235 and is stretched to the full range. White without
            // colour gives 298 * 219 = 65262, which `toByte` turns into 255.
            const int luma = 298 * (planes[0].data[y * planes[0].stride + x] - 16);
            const int blue = planes[1].data[(y >> halfHeight) * planes[1].stride + (x >> halfWidth)] - 128;
            const int red = planes[2].data[(y >> halfHeight) * planes[2].stride + (x >> halfWidth)] - 128;
            *pixel++ = toByte(luma + 409 * red);
            *pixel++ = toByte(luma - 100 * blue - 208 * red);
            *pixel++ = toByte(luma + 516 * blue);
            *pixel++ = 255;
        }
    }
    return image;
}

}  // namespace pellion
