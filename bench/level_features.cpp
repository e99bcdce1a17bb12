// The evidence the level choice weighs, one JSON line per audio file: what
// it holds of a beat, every reading with its features, and what the
// confidence is made of; a file without a beat has a bpm of null and its
// reason. Read by fit_level_model.py, which fits the level model on it.
//
//   level_features FILE...

#include <cstdio>
#include <string>

#include "bpm_analysis.h"
#include "bpm_output.h"
#include "number_text.h"
#include "reasons.h"

namespace {

std::string Number(double value) { return tavorin::FixedText(value, 6); }

}  // namespace

int main(int argc, char** argv) {
    const STempoRange range{CTempoAnalyser::kDefaultMinBpm, CTempoAnalyser::kDefaultMaxBpm};
    std::string names = "{\"feature_names\":[";
    for (std::size_t f = 0; f < kLevelFeatureCount; ++f) names += (f > 0 ? ",\"" : "\"") + std::string(kLevelFeatureNames[f]) + "\"";
    std::fputs((names + "]}\n").c_str(), stdout);
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const SAnalysisOutcome outcome = AnalyseFile(argv[i], range);
        if (!outcome.analysis) {
            std::fprintf(stderr, "level_features: %s: %s\n", argv[i], outcome.error.strText.c_str());
            status = 1;
            continue;
        }
        const SAnalysis& a = *outcome.analysis;
        std::string line = "{\"path\":" + JsonString(argv[i]) + ",\"seconds\":" + Number(a.dSeconds) +
                           ",\"loudness_change\":" + Number(a.beat.dLoudnessChange) +
                           ",\"periodicity\":" + Number(a.beat.dPeriodicity);
        if (!a.tempo) {
            std::fputs((line + ",\"bpm\":null,\"reason\":" + JsonString(NoTempoReason(a)) + "}\n").c_str(), stdout);
            continue;
        }
        const STempoEstimate& t = *a.tempo;
        line += ",\"bpm\":" + Number(t.dBpm) + ",\"confidence\":" + Number(t.dConfidence) +
                ",\"loop\":" + (t.bLoop ? "true" : "false") +
                ",\"steady_share\":" + Number(t.confidenceEvidence.dSteadyShare) + ",\"readings\":[";
        for (std::size_t r = 0; r < t.vecReadings.size(); ++r) {
            if (r > 0) line += ',';
            line += "{\"bpm\":" + Number(t.vecReadings[r].dBpm) + ",\"features\":[";
            for (std::size_t f = 0; f < kLevelFeatureCount; ++f) {
                if (f > 0) line += ',';
                line += Number(t.vecReadings[r].features[f]);
            }
            line += "]}";
        }
        line += "]}\n";
        std::fputs(line.c_str(), stdout);
    }
    return status;
}
