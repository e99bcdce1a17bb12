#pragma once

#include <cstddef>
#include <memory>

struct fftw_plan_s;

// FFTW's real-to-complex transform of one size, on aligned buffers of its
// own. Plans are made once per size for the whole process, with
// FFTW_ESTIMATE, so every run transforms the same frame the same way.
class CRealFft {
public:
    // `size` samples per frame, even.
    explicit CRealFft(std::size_t size);
    ~CRealFft();
    CRealFft(const CRealFft&) = delete;
    CRealFft& operator=(const CRealFft&) = delete;

    std::size_t GetSize() const { return m_nSize; }
    // The frame to transform: GetSize() samples. Forward may overwrite it.
    double* Input() { return m_pInput.get(); }
    void Forward();
    // Bins 0 to GetSize() / 2, each its real part then its imaginary part.
    const double* Output() const { return m_pOutput.get(); }

private:
    struct SFftwFree {
        void operator()(double* p) const;
    };
    using Buffer = std::unique_ptr<double[], SFftwFree>;
    static Buffer Allocate(std::size_t count);

    std::size_t m_nSize;
    Buffer m_pInput;
    Buffer m_pOutput;
    fftw_plan_s* m_pPlan;  // shared, owned by the process-wide cache
};
