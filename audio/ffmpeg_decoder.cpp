// FFmpeg behind CDecoder: the first audio stream of any container its
// demuxers below read, decoded and made interleaved float by libswresample.
// The demuxer reads through an AVIOContext over the source and may open
// nothing else: a playlist or a reference to another file is refused, so
// that a file names no other file or address to be read.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavformat/avio.h>
#include <libavutil/avutil.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
#include <libavutil/mem.h>
#include <libavutil/rational.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "decoder.h"
#include "reasons.h"

namespace {

// Audio containers and those of video files, by their demuxers' names;
// anything else FFmpeg recognises (images, playlists, subtitles, raw video)
// is not opened.
constexpr const char* kDemuxers = "mov,matroska,asf,wv,ape,ogg,flac,mp3,aac,wav,aiff,caf,avi,mpeg,mpegts";
// Demuxers whose headers count the frames exactly (a sample table, a total
// of samples): only there is audio that ends before the count cut short.
constexpr std::string_view kMovDemuxer = "mov,mp4,m4a,3gp,3g2,mj2";
constexpr std::string_view kCountingDemuxers[] = {kMovDemuxer, "wv", "ape"};
// The most an MP3 encoder pads its last frames with: up to a frame to fill
// the last one, and LAME's frame more.
constexpr std::int64_t kMpegPadding = 2 * 1152;

constexpr int kIoBufferBytes = 1 << 16;

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return ReasonOf(text);
}

int ReadPacket(void* user, std::uint8_t* buffer, int size) {
    const std::int64_t got = static_cast<CByteSource*>(user)->Read(buffer, size);
    if (got < 0) return AVERROR(EIO);
    return got == 0 ? AVERROR_EOF : static_cast<int>(got);
}

std::int64_t SeekPacket(void* user, std::int64_t offset, int whence) {
    CByteSource& source = *static_cast<CByteSource*>(user);
    if ((whence & AVSEEK_SIZE) != 0) return source.GetLength();
    const std::int64_t at = source.Seek(offset, whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(EINVAL) : at;
}

int RefuseOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

struct SIoFree {
    void operator()(AVIOContext* io) const {
        // The context may have replaced the buffer it was given.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
struct SFormatClose {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct SCodecFree {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct SPacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct SFrameFree {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct SResamplerFree {
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

class CFfmpegDecoder final : public CDecoder {
public:
    CFfmpegDecoder() = default;
    ~CFfmpegDecoder() override { av_channel_layout_uninit(&m_resamplerLayout); }
    CFfmpegDecoder(const CFfmpegDecoder&) = delete;
    CFfmpegDecoder& operator=(const CFfmpegDecoder&) = delete;

    // Opens the source's first audio stream and decodes its first frame.
    bool Start(CByteSource& source, SStreamInfo& stream) {
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferBytes));
        if (buffer == nullptr) return false;
        // Read only: there is no write callback.
        m_pIo.reset(avio_alloc_context(buffer, kIoBufferBytes, 0, &source, ReadPacket, nullptr, SeekPacket));
        if (!m_pIo) {
            av_free(buffer);
            return false;
        }
        AVFormatContext* format = avformat_alloc_context();
        if (format == nullptr) return false;
        format->pb = m_pIo.get();
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        format->io_open = RefuseOpen;
        AVDictionary* options = nullptr;
        av_dict_set(&options, "format_whitelist", kDemuxers, 0);
        // On failure the context is freed.
        const int opened = avformat_open_input(&format, "", nullptr, &options);
        av_dict_free(&options);
        if (opened < 0) return false;
        m_pFormat.reset(format);
        const std::int64_t dataStart = avio_tell(m_pIo.get());
        // A program or transport stream of MPEG names its streams only in
        // its packets: the first are read (and kept for decoding) to learn
        // them.
        if ((format->ctx_flags & AVFMTCTX_NOHEADER) != 0 && avformat_find_stream_info(format, nullptr) < 0) {
            return false;
        }

        const AVCodec* codec = nullptr;
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            AVStream* st = format->streams[i];
            if (codec == nullptr && st->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
                codec = avcodec_find_decoder(st->codecpar->codec_id);
                if (codec != nullptr) m_nStream = static_cast<int>(i);
            }
        }
        if (codec == nullptr) return false;
        // Packets of the other streams are skipped where the demuxer can.
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            if (static_cast<int>(i) != m_nStream) format->streams[i]->discard = AVDISCARD_ALL;
        }
        AVStream* st = format->streams[m_nStream];
        m_pCodec.reset(avcodec_alloc_context3(codec));
        m_pPacket.reset(av_packet_alloc());
        m_pFrame.reset(av_frame_alloc());
        if (!m_pCodec || !m_pPacket || !m_pFrame || avcodec_parameters_to_context(m_pCodec.get(), st->codecpar) < 0) {
            return false;
        }
        m_pCodec->pkt_timebase = st->time_base;
        // Files are analysed in parallel, each on one thread.
        m_pCodec->thread_count = 1;
        if (avcodec_open2(m_pCodec.get(), codec, nullptr) < 0) return false;

        // The stream's format is that of its first frame: a header may say
        // otherwise (AAC with SBR doubles the rate its header gives).
        tavorin::SReason error;
        if (!NextFrame(error)) return false;
        stream.nSampleRate = m_nSampleRate;
        stream.nChannels = m_nChannels;
        const std::string_view demuxer = format->iformat->name;
        if (st->duration > 0 && st->duration != AV_NOPTS_VALUE) {
            // Less what the demuxer has the decoder drop at the start: the
            // encoder's delay of MP3 (as a later start) and Opus (as
            // padding).
            const std::int64_t skipped =
                st->start_time == AV_NOPTS_VALUE ? 0 : std::clamp<std::int64_t>(st->start_time, 0, st->duration);
            stream.nDeclaredFrames = std::max<std::int64_t>(
                av_rescale_q(st->duration - skipped, st->time_base, AVRational{1, m_nSampleRate}) -
                    std::max(st->codecpar->initial_padding, 0),
                0);
            stream.bDeclaredExactly = std::find(std::begin(kCountingDemuxers), std::end(kCountingDemuxers), demuxer) !=
                                      std::end(kCountingDemuxers);
            // An MP3 header's count is of whole MPEG frames, padding and all;
            // the demuxer drops the padding a LAME tag declares but does not
            // say how much it is.
            if (demuxer == "mp3") {
                stream.bDeclaredExactly = true;
                stream.nUndeclaredPadding = kMpegPadding;
            }
        } else if (format->duration > 0 && format->duration != AV_NOPTS_VALUE) {
            stream.nDeclaredFrames = av_rescale(format->duration, m_nSampleRate, AV_TIME_BASE);
        } else if (m_pCodec->bit_rate > 0 && dataStart >= 0 && avio_size(m_pIo.get()) > dataStart) {
            // A raw stream without a count: guessed from the bytes and the
            // bit rate, as libmpg123 guesses it.
            stream.nDeclaredFrames =
                av_rescale(avio_size(m_pIo.get()) - dataStart, 8 * std::int64_t{m_nSampleRate}, m_pCodec->bit_rate);
        }
        // FFmpeg trims the encoder's delay of AAC in MP4 by the edit list
        // but decodes the padding at the end: the track's length ends it.
        if (demuxer == kMovDemuxer) m_nEnd = stream.nDeclaredFrames;
        return true;
    }

    std::size_t Read(float* out, std::size_t maxFrames, tavorin::SReason& error) override {
        const auto channels = static_cast<std::size_t>(m_nChannels);
        if (m_nEnd > 0) {
            maxFrames = std::min(maxFrames, static_cast<std::size_t>(std::max<std::int64_t>(m_nEnd - m_nFramesOut, 0)));
        }
        std::size_t done = 0;
        while (done < maxFrames) {
            if (m_nTaken == m_vecSamples.size()) {
                if (m_bEnded || !NextFrame(m_error)) {
                    m_bEnded = true;
                    break;
                }
                continue;
            }
            const std::size_t frames = std::min(maxFrames - done, (m_vecSamples.size() - m_nTaken) / channels);
            std::memcpy(out + done * channels, m_vecSamples.data() + m_nTaken, frames * channels * sizeof(float));
            m_nTaken += frames * channels;
            done += frames;
        }
        m_nFramesOut += static_cast<std::int64_t>(done);
        // Audio decoded before a failure is kept; the failure is told next.
        if (done == 0 && !m_error.IsEmpty()) error = m_error;
        return done;
    }

private:
    // The next decoded frame into m_vecSamples; false at the end, and on a
    // failure with `error` set once what the decoder held is out.
    bool NextFrame(tavorin::SReason& error) {
        for (;;) {
            const int received = avcodec_receive_frame(m_pCodec.get(), m_pFrame.get());
            if (received == 0) {
                const bool converted = Convert(error);
                av_frame_unref(m_pFrame.get());
                return converted;
            }
            if (received == AVERROR_EOF) {
                error = m_pending;
                return false;
            }
            if (received != AVERROR(EAGAIN)) {
                error = ErrorText(received);
                return false;
            }
            const int read = av_read_frame(m_pFormat.get(), m_pPacket.get());
            if (read < 0) {
                // The end, or damage: what the decoder holds comes first.
                if (read != AVERROR_EOF) m_pending = Damage(read);
                avcodec_send_packet(m_pCodec.get(), nullptr);
                continue;
            }
            if (m_pPacket->stream_index == m_nStream) {
                const int sent = avcodec_send_packet(m_pCodec.get(), m_pPacket.get());
                if (sent < 0 && sent != AVERROR(EAGAIN)) {
                    m_pending = Damage(sent);
                    avcodec_send_packet(m_pCodec.get(), nullptr);
                }
            }
            av_packet_unref(m_pPacket.get());
        }
    }

    // What failed once the bytes ran out failed for want of them: a file
    // cut short reads so whatever its demuxer or decoder says.
    tavorin::SReason Damage(int code) const {
        return avio_feof(m_pIo.get()) != 0 ? tavorin::Reason<tavorin::EReason::kEndsEarly>() : ErrorText(code);
    }

    // The frame in m_pFrame as interleaved float.
    bool Convert(tavorin::SReason& error) {
        const AVFrame& frame = *m_pFrame;
        const int channels = frame.ch_layout.nb_channels;
        if (m_nSampleRate == 0) {
            if (frame.sample_rate <= 0 || channels <= 0) {
                error = tavorin::Reason<tavorin::EReason::kNoSampleRate>();
                return false;
            }
            m_nSampleRate = frame.sample_rate;
            m_nChannels = channels;
        } else if (frame.sample_rate != m_nSampleRate || channels != m_nChannels) {
            error = tavorin::Reason<tavorin::EReason::kFormatChangesMidway>();
            return false;
        }
        const auto count = static_cast<std::size_t>(std::max(frame.nb_samples, 0));
        m_vecSamples.resize(count * static_cast<std::size_t>(channels));
        m_nTaken = 0;
        if (count == 0) return true;
        if (frame.format == AV_SAMPLE_FMT_FLT) {
            std::memcpy(m_vecSamples.data(), frame.data[0], m_vecSamples.size() * sizeof(float));
            return true;
        }
        if (!m_pResampler || frame.format != m_nResamplerFormat ||
            av_channel_layout_compare(&frame.ch_layout, &m_resamplerLayout) != 0) {
            m_pResampler.reset();
            av_channel_layout_uninit(&m_resamplerLayout);
            SwrContext* resampler = nullptr;
            // The same layout and rate out as in: only the sample format
            // changes, with no mixing and no filter.
            if (av_channel_layout_copy(&m_resamplerLayout, &frame.ch_layout) < 0 ||
                swr_alloc_set_opts2(&resampler, &m_resamplerLayout, AV_SAMPLE_FMT_FLT, frame.sample_rate,
                                    &m_resamplerLayout, static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0,
                                    nullptr) < 0 ||
                swr_init(resampler) < 0) {
                swr_free(&resampler);
                error = tavorin::Reason<tavorin::EReason::kSampleFormatUnconvertible>();
                return false;
            }
            m_pResampler.reset(resampler);
            m_nResamplerFormat = frame.format;
        }
        auto* out = reinterpret_cast<std::uint8_t*>(m_vecSamples.data());
        const int converted = swr_convert(m_pResampler.get(), &out, frame.nb_samples,
                                          const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
        if (converted < 0) {
            error = ErrorText(converted);
            return false;
        }
        m_vecSamples.resize(static_cast<std::size_t>(converted) * static_cast<std::size_t>(channels));
        return true;
    }

    // Freed in the reverse order: the demuxer before the I/O it reads
    // through.
    std::unique_ptr<AVIOContext, SIoFree> m_pIo;
    std::unique_ptr<AVFormatContext, SFormatClose> m_pFormat;
    std::unique_ptr<AVCodecContext, SCodecFree> m_pCodec;
    std::unique_ptr<AVPacket, SPacketFree> m_pPacket;
    std::unique_ptr<AVFrame, SFrameFree> m_pFrame;
    std::unique_ptr<SwrContext, SResamplerFree> m_pResampler;
    int m_nResamplerFormat = AV_SAMPLE_FMT_NONE;
    AVChannelLayout m_resamplerLayout{};
    int m_nStream = -1;
    int m_nSampleRate = 0;
    int m_nChannels = 0;
    // One frame's samples, interleaved, and how many of them were read.
    std::vector<float> m_vecSamples;
    std::size_t m_nTaken = 0;
    bool m_bEnded = false;
    std::int64_t m_nFramesOut = 0;
    // Where the audio ends before the decoder does; 0 where it does not.
    std::int64_t m_nEnd = 0;
    // Damage met while the decoder still held frames, told once they are out.
    tavorin::SReason m_pending;
    tavorin::SReason m_error;
};

}  // namespace

std::unique_ptr<CDecoder> OpenFfmpegDecoder(CByteSource& source, SStreamInfo& stream) {
    // Quiet: FFmpeg would otherwise print its notes on damaged streams.
    static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
    (void)quiet;
    auto decoder = std::make_unique<CFfmpegDecoder>();
    if (!decoder->Start(source, stream)) return nullptr;
    return decoder;
}
