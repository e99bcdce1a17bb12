/*
 * Puts the system's inputs behind CLiveSource: Start makes a CListener for the named device,
 * SetPaused reaches it while one exists, and Stop destroys it.
 */
#include "live_source.h"

#include <utility>

namespace {

class CSystemSource : public CLiveSource {
public:
    std::vector<SInputDevice> Inputs() override { return ListInputs(); }
    void Start(const std::string& device, CListener::Notify notify) override {
        // Without this the new listener would be built before the old one went.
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

std::unique_ptr<CLiveSource> MakeSystemSource() { return std::make_unique<CSystemSource>(); }
