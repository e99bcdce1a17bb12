// The capture module: what the window loads to hear the system's inputs.

#include <memory>
#include <utility>

#include "live_source.h"

namespace {

class CSystemSource : public CLiveSource {
public:
    std::vector<SInputDevice> Inputs() override { return ListInputs(); }
    void Start(const std::string& device, CListener::Notify notify) override {
        m_pListener.reset();  // one input at a time
        m_pListener = std::make_unique<CListener>(device, std::move(notify));
    }
    void Stop() override { m_pListener.reset(); }
    void SetPaused(bool paused) override {
        if (m_pListener) m_pListener->SetPaused(paused);
    }

private:
    std::unique_ptr<CListener> m_pListener;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) CLiveSource* TavorinMakeSystemSource() {
    return new CSystemSource();
}
