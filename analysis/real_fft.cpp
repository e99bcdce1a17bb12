#include "real_fft.h"

#include <fftw3.h>

#include <map>
#include <mutex>
#include <new>

namespace {

// FFTW's planner is not thread-safe and files are analysed on several
// threads; executing one plan on other arrays is safe. The arrays a plan is
// executed on must be aligned as those it was made on: all of them come
// from fftw_malloc.
class CPlanCache {
public:
    CPlanCache() = default;
    CPlanCache(const CPlanCache&) = delete;
    CPlanCache& operator=(const CPlanCache&) = delete;
    ~CPlanCache() {
        for (const auto& entry : m_mapPlans) fftw_destroy_plan(entry.second);
    }

    fftw_plan Get(std::size_t size, double* input, double* output) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        fftw_plan& plan = m_mapPlans[size];
        // FFTW_ESTIMATE leaves the arrays alone while planning.
        if (plan == nullptr) {
            plan = fftw_plan_dft_r2c_1d(static_cast<int>(size), input, reinterpret_cast<fftw_complex*>(output),
                                        FFTW_ESTIMATE);
        }
        return plan;
    }

private:
    std::mutex m_mutex;
    std::map<std::size_t, fftw_plan> m_mapPlans;
};

CPlanCache& Plans() {
    static CPlanCache cache;
    return cache;
}

}  // namespace

void CRealFft::SFftwFree::operator()(double* p) const { fftw_free(p); }

CRealFft::Buffer CRealFft::Allocate(std::size_t count) {
    Buffer buffer(fftw_alloc_real(count));
    if (!buffer) throw std::bad_alloc();
    return buffer;
}

CRealFft::CRealFft(std::size_t size)
    : m_nSize(size),
      m_pInput(Allocate(size)),
      m_pOutput(Allocate(2 * (size / 2 + 1))),
      m_pPlan(Plans().Get(size, m_pInput.get(), m_pOutput.get())) {}

CRealFft::~CRealFft() = default;

void CRealFft::Forward() {
    fftw_execute_dft_r2c(m_pPlan, m_pInput.get(), reinterpret_cast<fftw_complex*>(m_pOutput.get()));
}
