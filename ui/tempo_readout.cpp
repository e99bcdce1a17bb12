#include "tempo_readout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

#include "number_text.h"
#include "resource.h"

namespace {

struct Ratio {
    const char* text;
    const char* name;
    int twos;
    int threes;
};
constexpr Ratio kRatios[] = {
    {"Double", "Double", 1, 0},
    {"Halve", "Halve", -1, 0},
    {"×3/2", "Times three halves", -1, 1},
    {"×2/3", "Times two thirds", 1, -1},
    {"×4/3", "Times four thirds", 2, -1},
    {"×3/4", "Times three quarters", -2, 1},
};

struct Use {
    const char* text;
    int fieldId;
};
constexpr Use kUses[] = {
    {"Use as Original BPM", IDC_ORIGINAL_BPM},
    {"Use as Target BPM", IDC_TARGET_BPM},
    {"Use for Note / Measure", IDC_NOTE_LENGTH_BPM},
};

QString Tenths(double bpm) { return QString::fromStdString(tavorin::FixedText(bpm, 1)); }

QPushButton* MakeButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(name);
    if (name != text) button->setToolTip(name);
    button->setAutoDefault(false);  // Enter belongs to the window, whatever has the focus
    return button;
}

// Exact as far as anyone presses: 3^33 still fits a double's mantissa.
double PowerOfThree(int n) {
    double power = 1.0;
    for (int i = 0; i < n; ++i) power *= 3.0;
    return power;
}

}  // namespace

CTempoReadout::CTempoReadout(const DetectedTempo& tempo, UseTempo use, QWidget* parent)
    : QWidget(parent), m_use(std::move(use)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // Widgets are made in reading order, which is the tab order.
    m_tempoLine = new QLabel(this);
    m_tempoLine->setTextFormat(Qt::PlainText);
    layout->addWidget(m_tempoLine);

    auto* ratios = new QHBoxLayout;
    for (const Ratio& ratio : kRatios) {
        QPushButton* button = MakeButton(QString::fromUtf8(ratio.text), QString::fromUtf8(ratio.name), this);
        connect(button, &QPushButton::clicked, this, [this, &ratio] { Move(ratio.twos, ratio.threes); });
        ratios->addWidget(button);
    }
    layout->addLayout(ratios);

    auto* uses = new QHBoxLayout;
    for (const Use& field : kUses) {
        const QString text = QString::fromUtf8(field.text);
        QPushButton* button = MakeButton(text, text, this);
        connect(button, &QPushButton::clicked, this, [this, &field] { m_use(field.fieldId, BpmText()); });
        if (!m_firstUse) m_firstUse = button;
        uses->addWidget(button);
    }
    layout->addLayout(uses);
    SetTempo(tempo);
}

void CTempoReadout::SetTempo(const DetectedTempo& tempo) {
    m_detected = tempo;
    m_twos = 0;
    m_threes = 0;
    Show();
}

void CTempoReadout::FocusFirstUse() { m_firstUse->setFocus(); }

void CTempoReadout::Move(int twos, int threes) {
    m_twos += twos;
    m_threes += threes;
    Show();
}

double CTempoReadout::Held(double bpm) const {
    const double threes = m_threes >= 0 ? bpm * PowerOfThree(m_threes) : bpm / PowerOfThree(-m_threes);
    return std::ldexp(threes, m_twos);
}

std::string CTempoReadout::BpmText() const { return tavorin::FixedText(Held(m_detected.bpm), 1); }

void CTempoReadout::Show() {
    QString tempo = QStringLiteral("Detected BPM ") + QString::fromStdString(BpmText());
    if (m_detected.varies) {
        tempo += QStringLiteral(", varies from %1 to %2")
                     .arg(Tenths(Held(m_detected.varies->first)), Tenths(Held(m_detected.varies->second)));
    }
    m_tempoLine->setText(tempo);
    m_tempoLine->setAccessibleName(tempo);
}
