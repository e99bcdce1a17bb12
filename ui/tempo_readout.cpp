#include "tempo_readout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "number_text.h"
#include "spoken_line.h"
#include "tempo_analyser.h"

namespace {

// Below this confidence the readout says it is not sure.
constexpr double kSure = 0.5;
// An alternative at least this likely is named, the likeliest first.
constexpr double kLikely = 0.1;
// Without chances: this many of the other strong candidates are named.
constexpr std::size_t kMostCandidatesNamed = 2;
// The analyser writes tempi to the tenth, so its half or double of a tempo
// is at most 0.15 away from the exact one.
constexpr double kOctaveSlack = 0.16;

QString Tenths(double bpm) { return QString::fromStdString(tavorin::FixedText(bpm, 1)); }

// "a", "a or b", "a, b or c".
QString Listed(QStringList items) {
    const QString last = items.takeLast();
    return items.isEmpty() ? last : CTempoReadout::tr("%1 or %2").arg(items.join(CTempoReadout::tr(", ")), last);
}

bool IsOctave(double alternative, double bpm) {
    return std::abs(alternative - bpm / 2.0) <= kOctaveSlack || std::abs(alternative - bpm * 2.0) <= kOctaveSlack;
}

bool InRange(double bpm) { return bpm >= CTempoAnalyser::kDefaultMinBpm && bpm <= CTempoAnalyser::kDefaultMaxBpm; }

// The tempi a doubtful reading names besides the detected one, each once and
// none that reads as the detected one; never none, so that a doubt always
// has something to try.
std::vector<double> OtherTempi(const DetectedTempo& tempo) {
    std::vector<double> others;
    const auto add = [&](double bpm, std::size_t most) {
        const QString text = Tenths(bpm);
        if (others.size() >= most || text == Tenths(tempo.bpm)) return;
        if (std::none_of(others.begin(), others.end(), [&](double other) { return Tenths(other) == text; })) {
            others.push_back(bpm);
        }
    };
    // Half and double the tempo, of those the one a listener may count in
    // the range the analyser answers in (both, for a tempo from outside it).
    const auto addOctaves = [&] {
        const double half = tempo.bpm / 2.0, twice = tempo.bpm * 2.0;
        const bool either = InRange(half) || InRange(twice);
        if (!either || InRange(half)) add(half, CTempoReadout::kMostOthers);
        if (!either || InRange(twice)) add(twice, CTempoReadout::kMostOthers);
    };
    // The parser gives every alternative a chance, or none.
    if (!tempo.alternatives.empty() && tempo.alternatives.front().chance) {
        std::vector<TempoAlternative> likely;
        std::copy_if(tempo.alternatives.begin(), tempo.alternatives.end(), std::back_inserter(likely),
                     [](const TempoAlternative& a) { return *a.chance >= kLikely; });
        std::stable_sort(likely.begin(), likely.end(),
                         [](const TempoAlternative& a, const TempoAlternative& b) { return *a.chance > *b.chance; });
        for (const TempoAlternative& a : likely) add(a.bpm, CTempoReadout::kMostOthers);
    } else {
        for (const TempoAlternative& a : tempo.alternatives) {
            if (!IsOctave(a.bpm, tempo.bpm)) add(a.bpm, kMostCandidatesNamed);
        }
    }
    if (others.empty()) addOctaves();
    return others;
}

}  // namespace

CTempoReadout::CTempoReadout(const DetectedTempo& tempo, UseTempo use, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // Widgets are made in reading order, which is the tab order.
    m_tempoLine = NewPlainLine(this);
    layout->addWidget(m_tempoLine);
    m_withinLine = NewPlainLine(this);
    layout->addWidget(m_withinLine);
    m_doubtLine = NewPlainLine(this);
    layout->addWidget(m_doubtLine);

    auto* others = new QHBoxLayout;
    for (std::size_t i = 0; i < m_otherButtons.size(); ++i) {
        QPushButton* button = CTempoMoves::MakeButton({}, {}, this);
        // Each chooses the candidate the doubt line names in its place.
        connect(button, &QPushButton::clicked, this, [this, i] { Choose(m_named[i]); });
        m_otherButtons[i] = button;
        others->addWidget(button);
    }
    others->addStretch();
    layout->addLayout(others);

    m_moves = new CTempoMoves(std::move(use), [this] { return BpmText(); }, [this] { Show(); }, this);
    layout->addWidget(m_moves);
    SetTempo(tempo);
}

void CTempoReadout::SetTempo(const DetectedTempo& tempo) {
    m_detected = tempo;
    m_candidates = {tempo.bpm};
    if (tempo.confidence && *tempo.confidence < kSure) {
        const std::vector<double> others = OtherTempi(tempo);
        m_candidates.insert(m_candidates.end(), others.begin(), others.end());
    }
    m_chosen = 0;
    m_moves->Reset();
    Show();
}

void CTempoReadout::FocusFirstUse() { m_moves->FocusFirstUse(); }

// A candidate replaces the detected tempo as it is: the moves made before
// are undone, and the range follows it by the same ratio.
void CTempoReadout::Choose(std::size_t candidate) {
    m_chosen = candidate;
    m_moves->Reset();
    Show();
}

double CTempoReadout::Held(double bpm) const { return m_moves->Held(bpm); }

std::string CTempoReadout::BpmText() const { return tavorin::FixedText(Held(m_candidates[m_chosen]), 1); }

void CTempoReadout::Show() {
    const double chosen = m_candidates[m_chosen];
    const QString shownBpm = QString::fromStdString(BpmText());
    // A tempo moved by Double, Halve or a ratio is no longer the one
    // detected, which the line names beside it.
    const QString detectedBpm = Tenths(chosen);
    const bool moved = shownBpm != detectedBpm;
    QString tempo;
    if (m_detected.varies) {
        const double scale = chosen / m_detected.bpm;  // exactly 1 for the detected tempo
        const QString low = Tenths(Held(m_detected.varies->first * scale));
        const QString high = Tenths(Held(m_detected.varies->second * scale));
        tempo = moved ? tr("BPM %1, moved from the detected %2, varies from %3 to %4")
                            .arg(shownBpm, detectedBpm, low, high)
                      : tr("Detected BPM %1, varies from %2 to %3").arg(shownBpm, low, high);
    } else {
        tempo = moved ? tr("BPM %1, moved from the detected %2").arg(shownBpm, detectedBpm)
                      : tr("Detected BPM %1").arg(shownBpm);
    }
    ShowLine(*m_tempoLine, tempo, tempo);
    // The range is the detection's: a tempo moved out of it leaves the line as it is.
    if (const auto& range = m_detected.within) {
        const QString within = tr("Detected within %1–%2 BPM").arg(range->minBpm).arg(range->maxBpm);
        ShowLine(*m_withinLine, within, within);
    }
    m_withinLine->setVisible(m_detected.within.has_value());

    const bool unsure = m_detected.confidence && *m_detected.confidence < kSure;
    // After a ratio move the tempo shown may be one of the others: it is not
    // named as what the tempo may also be.
    QStringList others;
    m_named.clear();
    for (std::size_t i = 0; i < m_candidates.size(); ++i) {
        const QString text = Tenths(m_candidates[i]);
        if (i == m_chosen || text == shownBpm) continue;
        others << text;
        m_named.push_back(i);
    }
    const QString doubt =
        others.isEmpty() ? tr("Not sure of this tempo") : tr("Not sure: it may also be %1").arg(Listed(others));
    ShowLine(*m_doubtLine, doubt, doubt);
    m_doubtLine->setVisible(unsure);
    for (std::size_t i = 0; i < m_otherButtons.size(); ++i) {
        QPushButton* button = m_otherButtons[i];
        const bool shown = unsure && i < static_cast<std::size_t>(others.size());
        if (shown) {
            const QString& bpm = others[static_cast<qsizetype>(i)];
            button->setText(bpm);
            button->setAccessibleName(tr("Use %1 instead").arg(bpm));
            button->setToolTip(button->accessibleName());
        }
        button->setVisible(shown);
    }
}
