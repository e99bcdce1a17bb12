#include "audio_capture.h"

#include <RtAudio.h>
#include <readerwriterqueue/readerwriterqueue.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>

namespace {

// The ring holds this much sound: the analysis thread may fall this far
// behind before samples are lost.
constexpr double kRingSeconds = 4.0;
// Frames per callback asked for; the API may give another number.
constexpr unsigned kBufferFrames = 512;
// More channels than this are mixed from the first ones only.
constexpr unsigned kMostChannels = 2;
// A stream may take this long to deliver its first samples.
constexpr std::int64_t kStartNs = 3'000'000'000;
// A stream this far ahead of the clock is not capturing: RtAudio's
// PulseAudio thread, its server gone, hands its last buffer over and over
// as fast as it can.
constexpr double kAheadSeconds = 2.0;
// The client name a JACK user patches ports to.
constexpr const char* kClientName = "tavorin";

// RtAudio's error callback has no user pointer, so the one count serves
// every capture of the process: a capture notes it when it opens and
// stops delivering once it has moved.
std::atomic<std::uint64_t> g_nStreamErrors{0};

void OnStreamError(RtAudioError::Type type, const std::string& /*text*/) {
    if (type != RtAudioError::DEBUG_WARNING) g_nStreamErrors.fetch_add(1, std::memory_order_relaxed);
}

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct SFound {
    RtAudio::Api api = RtAudio::UNSPECIFIED;
    unsigned nIndex = 0;
    RtAudio::DeviceInfo info;
};

// The inputs of one API, its default first; none when its server is not there.
std::vector<SFound> InputsOf(RtAudio::Api api) {
    std::vector<SFound> found;
    try {
        RtAudio audio(api);
        audio.showWarnings(false);
        const unsigned count = audio.getDeviceCount();
        for (unsigned i = 0; i < count; ++i) {
            RtAudio::DeviceInfo info = audio.getDeviceInfo(i);
            if (!info.probed || info.inputChannels == 0) continue;
            found.push_back({api, i, std::move(info)});
        }
    } catch (const RtAudioError&) {
        return {};
    }
    std::stable_partition(found.begin(), found.end(), [](const SFound& f) { return f.info.isDefaultInput; });
    return found;
}

std::vector<RtAudio::Api> Apis() {
    std::vector<RtAudio::Api> apis;
    RtAudio::getCompiledApi(apis);
    std::erase(apis, RtAudio::RTAUDIO_DUMMY);
    return apis;
}

}  // namespace

std::vector<SInputDevice> ListInputs() {
    std::vector<SInputDevice> inputs;
    for (const RtAudio::Api api : Apis()) {
        for (const SFound& f : InputsOf(api)) inputs.push_back({RtAudio::getApiName(api), f.info.name, f.info.isDefaultInput});
    }
    return inputs;
}

struct CAudioCapture::SShared {
    explicit SShared(std::size_t capacity) : ring(capacity) {}

    moodycamel::ReaderWriterQueue<float> ring;
    unsigned nChannels = 1;
    std::uint64_t nErrorsAtOpen = 0;
    std::int64_t nOpenedNs = 0;
    std::atomic<std::uint64_t> nFrames{0};
    std::atomic<std::int64_t> nLastCallbackNs{0};
    std::atomic<std::int64_t> nWorstCallbackNs{0};
    std::atomic<std::uint64_t> nDropped{0};
    std::unique_ptr<RtAudio> pAudio;

    // The audio thread's: no allocation, no lock, no I/O.
    static int Callback(void* /*output*/, void* input, unsigned frames, double /*time*/, RtAudioStreamStatus /*status*/,
                        void* user) {
        auto& self = *static_cast<SShared*>(user);
        const std::int64_t start = NowNs();
        const auto* samples = static_cast<const float*>(input);
        const unsigned channels = self.nChannels;
        std::uint64_t dropped = 0;
        for (unsigned i = 0; samples && i < frames; ++i) {
            float sum = 0.0F;
            for (unsigned c = 0; c < channels; ++c) sum += samples[i * channels + c];
            if (!self.ring.try_enqueue(sum / static_cast<float>(channels))) ++dropped;
        }
        if (dropped > 0) self.nDropped.fetch_add(dropped, std::memory_order_relaxed);
        self.nFrames.fetch_add(frames, std::memory_order_relaxed);
        const std::int64_t end = NowNs();
        self.nLastCallbackNs.store(end, std::memory_order_release);
        const std::int64_t took = end - start;
        std::int64_t worst = self.nWorstCallbackNs.load(std::memory_order_relaxed);
        while (took > worst && !self.nWorstCallbackNs.compare_exchange_weak(worst, took, std::memory_order_relaxed)) {
        }
        return 0;
    }
};

CAudioCapture::CAudioCapture() = default;

std::unique_ptr<CAudioCapture> CAudioCapture::Open(const std::string& device, std::string& error) {
    std::optional<SFound> chosen;
    for (const RtAudio::Api api : Apis()) {
        for (SFound& f : InputsOf(api)) {
            if (device.empty() || f.info.name == device) {
                chosen = std::move(f);
                break;
            }
        }
        if (chosen) break;
    }
    if (!chosen) {
        error = device.empty() ? "no sound input was found" : "no sound input is named \"" + device + "\"";
        return nullptr;
    }

    std::unique_ptr<CAudioCapture> capture(new CAudioCapture);
    capture->m_strDevice = chosen->info.name;
    capture->m_nSampleRate = static_cast<int>(chosen->info.preferredSampleRate);
    const auto capacity = static_cast<std::size_t>(kRingSeconds * capture->m_nSampleRate);
    capture->m_pShared = std::make_unique<SShared>(capacity);
    SShared& shared = *capture->m_pShared;
    shared.nChannels = std::min(chosen->info.inputChannels, kMostChannels);
    try {
        shared.pAudio = std::make_unique<RtAudio>(chosen->api);
        shared.pAudio->showWarnings(false);
        RtAudio::StreamParameters input;
        input.deviceId = chosen->nIndex;
        input.nChannels = shared.nChannels;
        RtAudio::StreamOptions options;
        options.streamName = kClientName;
        unsigned frames = kBufferFrames;
        shared.nErrorsAtOpen = g_nStreamErrors.load();
        shared.nOpenedNs = NowNs();
        shared.nLastCallbackNs = shared.nOpenedNs + kStartNs;
        shared.pAudio->openStream(nullptr, &input, RTAUDIO_FLOAT32, static_cast<unsigned>(capture->m_nSampleRate),
                                  &frames, &SShared::Callback, &shared, &options, &OnStreamError);
        if (!shared.pAudio->isStreamOpen()) {
            error = "the sound input \"" + chosen->info.name + "\" could not be opened";
            return nullptr;
        }
        capture->m_nBufferFrames = frames;
        shared.pAudio->startStream();
        if (!shared.pAudio->isStreamRunning() || g_nStreamErrors.load() != shared.nErrorsAtOpen) {
            error = "the sound input \"" + chosen->info.name + "\" could not be started";
            return nullptr;
        }
    } catch (const RtAudioError& e) {
        error = "the sound input \"" + chosen->info.name + "\" could not be opened: " + e.getMessage();
        return nullptr;
    }
    return capture;
}

CAudioCapture::~CAudioCapture() {
    if (!m_pShared || !m_pShared->pAudio) return;
    // Closing stops a running stream first; a stop of its own could throw
    // for a stream whose server is gone and leave it open.
    try {
        if (m_pShared->pAudio->isStreamOpen()) m_pShared->pAudio->closeStream();
    } catch (const RtAudioError&) {
        // Closed as far as it can be.
    }
}

std::size_t CAudioCapture::Read(float* out, std::size_t max) {
    std::size_t n = 0;
    while (n < max && m_pShared->ring.try_dequeue(out[n])) ++n;
    return n;
}

bool CAudioCapture::IsDelivering(double stallSeconds) const {
    const SShared& shared = *m_pShared;
    // The stream's own state is the audio thread's, read there unguarded;
    // a stream that stops reports an error or stops calling back.
    if (g_nStreamErrors.load() != shared.nErrorsAtOpen) return false;
    const std::int64_t now = NowNs();
    const double since = static_cast<double>(now - shared.nLastCallbackNs.load(std::memory_order_acquire)) * 1e-9;
    const double opened = static_cast<double>(now - shared.nOpenedNs) * 1e-9;
    const double delivered = static_cast<double>(shared.nFrames.load(std::memory_order_relaxed)) / m_nSampleRate;
    return since <= stallSeconds && delivered <= opened + kAheadSeconds;
}

double CAudioCapture::GetWorstCallbackSeconds() const {
    return static_cast<double>(m_pShared->nWorstCallbackNs.load()) * 1e-9;
}

std::uint64_t CAudioCapture::GetDroppedSamples() const { return m_pShared->nDropped.load(); }
