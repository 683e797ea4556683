#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mw {

namespace detail {
struct ClipChunk;
struct ClipChunkDeleter {
    void operator()(ClipChunk* c) const;
};
}  // namespace detail

// PCM sound in memory: interleaved float samples in −1..1, a sample rate and a channel count.
// Clips are shared (std::shared_ptr) between the sources that play them; the mixer's copy in
// the device format is made when the clip is first played on a real device, unless it was
// prepared beforehand (PrepareForDevice, which a worker thread can do for long clips).
class AudioClip {
public:
    AudioClip(std::vector<float> samples, int sampleRate, int channels = 1, std::string name = "");
    static std::shared_ptr<AudioClip> Create(std::vector<float> samples, int sampleRate, int channels = 1,
                                             std::string name = "");
    static std::shared_ptr<AudioClip> FromInt16(const std::vector<int16_t>& samples, int sampleRate,
                                                int channels = 1, std::string name = "");
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }
    size_t frameCount() const { return channels_ > 0 ? samples_.size() / channels_ : 0; }
    // Duration in seconds.
    double length() const { return rate_ > 0 ? static_cast<double>(frameCount()) / rate_ : 0.0; }
    // Largest absolute sample.
    float peak() const;

    // Mixer side: the chunk in the device format, converted on first use (null when silent).
    detail::ClipChunk* DeviceChunk() const;
    // Converts the samples to a device format ahead of the first play, so that play does not
    // have to. Touches no device: safe on a worker thread for a clip no other thread uses yet.
    void PrepareForDevice(int deviceRate, int deviceChannels);

private:
    std::string name_;
    std::vector<float> samples_;
    int rate_;
    int channels_;
    mutable std::unique_ptr<detail::ClipChunk, detail::ClipChunkDeleter> chunk_;
    // Samples converted by PrepareForDevice, taken by the first DeviceChunk in that format.
    mutable std::vector<int16_t> prepared_;
    int preparedRate_ = 0, preparedChannels_ = 0;
};

}  // namespace mw
